#pragma once

namespace Engine {

/// Gives the calling thread a GLES 3 context without a window or display, unless it has a context already. It lasts
/// until the process ends, through any number of applications. Throws std::runtime_error when the machine has none.
void UseOffscreenContext();

} // namespace Engine
