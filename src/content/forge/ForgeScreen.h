#pragma once

#include "content/ui/Builder.h"

namespace Content {

struct MenuScreen;

/// The forge and its results, over the whole menu. A tap on `opener` shows it. `equipmentView` is switched off
/// meanwhile: its grid would sort the inventory between the merges of Forge All, and so change which items merge.
void AddForgeScreen(const MenuScreen& menu, const Ui::Builder& opener, const Ui::Builder& equipmentView);

} // namespace Content
