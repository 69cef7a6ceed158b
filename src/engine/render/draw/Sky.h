#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderView.h"

namespace Engine {

class GpuProgram;

/// False for a view that looks steeply down: it only meets distant haze, which a clear draws for nothing.
bool SeesSky(const RenderView& view);
/// What DrawSky draws with.
GpuProgram& SkyProgram();
/// Fills the pixels that no solid has covered.
void DrawSky(const RenderView& view, const Material& sky);

} // namespace Engine
