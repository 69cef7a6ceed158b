#pragma once

namespace Drive {

class Driver;

/// Gets from any screen to the menu's Play button as a lost player would: it plays a battle to its end, and elsewhere
/// taps whatever it has tried least. Throws a StepFailure when that leads nowhere.
void FindWayHome(Driver& driver);

/// From the Play button through one whole battle, and home again.
void PlayRound(Driver& driver);

} // namespace Drive
