#pragma once

#include "engine/host/GameDefinition.h"

namespace Engine {

/// The whole of a game's `main`: reads the command line, plays in a window until that is closed or the process is asked
/// to end, and answers the exit code.
int RunInWindow(const GameDefinition& game, int argumentCount, const char* const* arguments);

} // namespace Engine
