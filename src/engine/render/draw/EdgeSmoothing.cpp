/*
 * Draws the picture through the "smooth" program over the full screen, with blending and depth off
 * so that it replaces what was there.
 */
#include "engine/render/draw/EdgeSmoothing.h"

#include "engine/render/gpu/Gpu.h"
#include "engine/render/gpu/GpuProgram.h"

namespace Engine {

GpuProgram& SmoothingProgram() { return GpuProgram::Get("smooth"); }

void SmoothEdges(const GpuTexture& picture)
{
    GpuProgram& program = SmoothingProgram();
    program.Use();
    picture.Bind(0);
    program.Set("uPicture", 0);
    Gpu::SetState(BlendMode::Opaque, DepthMode::Off);
    Gpu::DrawFullScreen();
}

} // namespace Engine
