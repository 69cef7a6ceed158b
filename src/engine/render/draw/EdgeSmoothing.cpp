#include "engine/render/draw/EdgeSmoothing.h"

#include "engine/render/gpu/Gpu.h"
#include "engine/render/gpu/GpuProgram.h"

namespace Engine {

void SmoothEdges(const GpuTexture& picture)
{
    GpuProgram& program = GpuProgram::Get("smooth");
    program.Use();
    picture.Bind(0);
    program.Set("uPicture", 0);
    Gpu::SetState(BlendMode::Opaque, DepthMode::Off);
    Gpu::DrawFullScreen();
}

} // namespace Engine
