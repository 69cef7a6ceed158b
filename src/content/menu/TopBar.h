#pragma once

#include "content/ui/Builder.h"

namespace Content {

/// The strip along the top of the menu.
struct TopBar {
    Ui::Builder Root;
    Ui::Builder Level;
    Ui::Builder Coins;
    Ui::Builder Gems;
    Ui::Builder Settings; ///< The button, left to wire.
};

TopBar AddTopBar(const Ui::Builder& screen);

} // namespace Content
