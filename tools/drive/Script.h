#pragma once

#include <iosfwd>
#include <string_view>

namespace Drive {

class Driver;

/// Runs a script's lines as they come, and launches the game at the first that needs it; see docs/drive.md.
/// The first line that does not hold throws a StepFailure that begins with `name` and the line's number.
void RunScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& output);

} // namespace Drive
