#pragma once

namespace Engine {

class GpuTexture;

/// The tiling texture that lava is drawn from. Red is the distance from the cracks between its plates, and green and
/// blue are two smooth noises.
const GpuTexture& LavaPattern();

} // namespace Engine
