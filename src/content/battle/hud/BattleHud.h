#pragma once

#include "content/ui/Builder.h"

namespace Content {

/// The screen that every fight has: the joystick, the hurt flash, the three resource lines and the kill feed, without
/// which no kill is reported. Returns the block for the pieces below, which is hidden when the battle ends.
Ui::Builder AddBattleHud();
/// The fighters alive and the player's kills.
void AddStandings(const Ui::Builder& hud);
void AddLavaTimer(const Ui::Builder& hud);
/// The countdown, the start, and the one-on-one banner.
void AddAnnouncements(const Ui::Builder& hud);

} // namespace Content
