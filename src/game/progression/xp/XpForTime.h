#pragma once

namespace Game {

/// The XP that so many seconds are worth: a share of the player's present level, which falls at levels 10 and 20.
int XpForTime(int seconds);

} // namespace Game
