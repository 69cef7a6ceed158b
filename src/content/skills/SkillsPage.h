#pragma once

namespace Content {

struct MenuScreen;

/// The Skills tab: the tower of minor and major perks, and the tab's dot.
void AddSkillsPage(const MenuScreen& menu);

} // namespace Content
