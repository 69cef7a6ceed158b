#pragma once

#include <functional>

namespace Engine {

/// Queues work that a later picture would otherwise stall on. One step is taken each frame, through any change of
/// scene, so it should hold on to nothing but assets. A run that does not draw drops it.
void PrepareForDrawing(std::function<void()> step);

} // namespace Engine
