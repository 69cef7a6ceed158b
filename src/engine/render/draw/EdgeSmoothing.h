#pragma once

#include "engine/render/gpu/GpuTexture.h"

namespace Engine {

class GpuProgram;

/// What SmoothEdges draws with.
GpuProgram& SmoothingProgram();
/// Copies `picture`, of the bound target's size, over the whole bound target, smoothing the steps along its edges.
void SmoothEdges(const GpuTexture& picture);

} // namespace Engine
