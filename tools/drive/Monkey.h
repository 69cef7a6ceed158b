#pragma once

namespace Drive {

class Driver;

/// Taps and drags at random for at least so long, as the driver's seed has it.
void PlayMonkey(Driver& driver, float seconds);

} // namespace Drive
