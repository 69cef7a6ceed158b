#pragma once

#include "content/menu/MenuScreen.h"

namespace Content {

/// The bottom bar, and under `pages` an empty page for each of its tabs. Battle is selected.
std::vector<TabParts> AddTabBar(const Ui::Builder& screen, const Ui::Builder& pages);

} // namespace Content
