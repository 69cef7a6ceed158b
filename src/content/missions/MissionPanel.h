#pragma once

namespace Content {

struct MenuScreen;

/// The missions' popup and its side button.
void AddMissionPanel(const MenuScreen& menu);

} // namespace Content
