#pragma once

#include "content/ui/Builder.h"

namespace Content {

struct MenuScreen;

/// The info panel's buttons.
struct ItemInfoButtons {
    Ui::Builder Equip; ///< Also closes the panel.
    Ui::Builder LevelUp;
    Ui::Builder Close;
};

/// The info panel, which a tap on an item's card opens, and the dismantle panel that it leads to.
ItemInfoButtons AddItemPopups(const MenuScreen& menu);

} // namespace Content
