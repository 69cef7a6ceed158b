#pragma once

#include <functional>
#include <string_view>

namespace Drive {

class Driver;

/// Whether there is a battle whose end screen is not up yet.
bool IsBattleOn();

/// Plays the present battle, or the one that is loading, until its end screen shows or its scene is left. Throws a
/// StepFailure when no battle comes or it never ends.
void Autoplay(Driver& driver);

/// The same, but only until some visible text contains `text`. Throws a StepFailure when the battle ends first.
void AutoplayUntil(Driver& driver, std::string_view text);

/// The same, but for about `seconds` at most.
void AutoplayFor(Driver& driver, float seconds);

/// The same, but only until a rival is in the player's range.
void AutoplayToFight(Driver& driver);

/// The same, with `runFrame` in place of the driver's Step: for watching or timing every frame.
void Autoplay(Driver& driver, const std::function<void()>& runFrame);

} // namespace Drive
