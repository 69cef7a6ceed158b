/*
 * Fills the background with a sky of three colours, and tells whether a view looks high enough to
 * show it.
 */
#include "engine/render/draw/Sky.h"

#include "engine/render/gpu/GpuProgram.h"

namespace Engine {

namespace {

/// The sine of the angle under the horizon from which there is only haze.
constexpr float HAZE_DEPTH = 0.35f;

} // namespace

bool SeesSky(const RenderView& view)
{
    // Points to the middle of the picture's top edge. The sky is out of sight once even that falls
    // about 20 degrees below the horizon.
    const Vector3 topEdge = view.ViewProjection.Inverse().ProjectPoint({0, 1, 1}) - view.Position;
    return topEdge.Normalized().Y > -HAZE_DEPTH;
}

GpuProgram& SkyProgram() { return GpuProgram::Get("sky"); }

void DrawSky(const RenderView& view, const Material& sky)
{
    const Color top = sky.GetColor("_TopColor", Color::White());
    const Color bottom = sky.GetColor("_BottomColor", top);
    GpuProgram& program = SkyProgram();
    program.Use();
    program.Set("uClipToWorld", view.ViewProjection.Inverse());
    program.Set("uCameraPosition", view.Position);
    program.Set("uTopColor", top);
    program.Set("uMiddleColor", sky.GetColor("_MiddleColor", Lerp(top, bottom, 0.5f)));
    program.Set("uBottomColor", bottom);
    // Depth is tested but not written, so the sky leaves it as it was.
    Gpu::SetState(BlendMode::Opaque, DepthMode::Test);
    Gpu::DrawFullScreen();
}

} // namespace Engine
