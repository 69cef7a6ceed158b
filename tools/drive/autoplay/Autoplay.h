#pragma once

#include <functional>

namespace Drive {

class Driver;

/// Plays the present battle, or the one that is loading, until its end screen shows or its scene is left. Throws a
/// StepFailure when no battle comes or it never ends.
void Autoplay(Driver& driver);

/// The same, with `runFrame` in place of the driver's Step: for watching or timing every frame.
void Autoplay(Driver& driver, const std::function<void()>& runFrame);

} // namespace Drive
