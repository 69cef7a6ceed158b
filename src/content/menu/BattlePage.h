#pragma once

namespace Content {

struct MenuScreen;

/// The chapter's badge, its win bar, and the button that starts a battle.
void AddBattlePage(const MenuScreen& menu);

} // namespace Content
