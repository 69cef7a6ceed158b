/*
 * Draws each frame through one shared FrameComposer, either straight into the window or into a
 * hidden target that is then copied or read back. Within a frame the shadows come first, then the
 * main camera's scene, the stacked cameras, edge smoothing, and last the painters' screen part.
 * Draw sets the size and destination that the other methods rely on, so it has to run before them.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Static.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/draw/EdgeSmoothing.h"
#include "engine/render/draw/ScenePass.h"
#include "engine/render/draw/Sky.h"
#include "engine/render/gpu/GpuTarget.h"
#include "engine/scene/Application.h"

namespace Engine::Graphics {

namespace {

/// Puts a frame together: the 3D picture, its edges smoothed on the way to the result, and then the painters directly
/// on the result.
class FrameComposer {
public:
    FrameStatistics Statistics;

    /// Into the window, or else into the hidden target.
    void Draw(bool toWindow)
    {
        const Vector2 screen = Application::Current().ScreenSize();
        _width = std::max(RoundToInt(screen.X), 1);
        _height = std::max(RoundToInt(screen.Y), 1);
        _toWindow = toWindow;
        // Cleared before anything is drawn, so a frame without a world reports zeros.
        Statistics = {};

        // In GL a scissor rectangle limits clears as well, so one left from earlier drawing would
        // leave part of the target uncleared.
        Gpu::ClearScissor();
        const Ref<Camera> camera = Camera::Main();
        if (camera && std::ranges::none_of(Painter::All(), &Painter::HidesWorld)) {
            DrawWorld(*camera);
        } else {
            BindResult();
            Gpu::Clear(camera ? camera->BackgroundColor.WithAlpha(1.0f) : Color::Black());
        }
        for (Painter* painter : Painter::All()) {
            painter->PaintScreen(screen);
        }
    }

    void DrawBetweenBars(Vector2 origin)
    {
        Draw(false);
        // The painters have run since Draw last cleared it, and the black fill must reach the
        // whole window.
        Gpu::ClearScissor();
        GpuTarget::BindWindow(_width, _height);
        Gpu::Clear(Color::Black());
        Hidden().CopyToBound(RoundToInt(origin.X), RoundToInt(origin.Y));
    }

    GpuTarget& Hidden() { return GpuTarget::Fit(_hidden, _width, _height, GpuTarget::Kind::Color); }

private:
    GpuTarget& Scene() { return GpuTarget::Fit(_scene, _width, _height, GpuTarget::Kind::ColorAndDepth); }

    void BindResult()
    {
        if (_toWindow) {
            GpuTarget::BindWindow(_width, _height);
        } else {
            Hidden().Bind();
        }
    }

    void DrawWorld(const Camera& camera)
    {
        const SceneLighting& lighting = SceneLighting::Current();
        const RenderView view = camera.View(camera.Aspect());
        ScenePass pass(view, lighting);
        pass.AddScene();
        // Gathered before the target is chosen, because a mesh seen only by a stacked camera calls
        // for smoothing too.
        std::vector<ScenePass> stacked = GatherStack(camera);
        pass.DrawShadows();

        // A backdrop alone has no edges to smooth, and is drawn straight into the result.
        const bool hasMeshes = !pass.IsEmpty() || !stacked.empty();
        if (hasMeshes) {
            Scene().Bind();
        } else {
            BindResult();
        }
        Gpu::Clear((lighting.SkyMaterial ? lighting.FogColor : camera.BackgroundColor).WithAlpha(1.0f));
        Gpu::ClearDepth();
        pass.DrawSolids();
        if (lighting.SkyMaterial != nullptr && SeesSky(view)) {
            DrawSky(view, *lighting.SkyMaterial);
        }
        for (Painter* painter : Painter::All()) {
            painter->PaintWorld(view);
        }
        // Transparent surfaces blend with what is already there, so solids, sky and the painters'
        // world part have to be in place.
        pass.DrawTransparents();
        Count(pass);

        for (ScenePass& overlay : stacked) {
            // Without this, nearer things in the base picture would hide the overlay; each stacked
            // camera is meant to lie over all before it.
            Gpu::ClearDepth();
            overlay.DrawSolids();
            overlay.DrawTransparents();
            Count(overlay);
        }
        if (hasMeshes) {
            BindResult();
            SmoothEdges(Scene().Texture());
        }
    }

    /// The passes of those stacked cameras that see anything. No two share a layer, so each renderer is posed once.
    static std::vector<ScenePass> GatherStack(const Camera& base)
    {
        // A copy, so that turning shadows off for the stack leaves the scene's lighting as it is.
        SceneLighting unshadowed = SceneLighting::Current();
        unshadowed.ShadowDistance = 0.0f;
        LayerMask taken = base.CullingMask;
        std::vector<ScenePass> passes;
        for (const Ref<Camera>& camera : base.Stack) {
            if (!camera || !camera->IsActiveAndEnabled()) {
                continue;
            }
            RenderView view = camera->View(base.Aspect());
            // With a base mask of 0011 and a stacked mask of 0110, only 0100 is left to draw, and
            // `taken` becomes 0111 for the next camera.
            view.Layers.Bits &= ~taken.Bits;
            taken = taken | view.Layers;
            ScenePass pass(view, unshadowed);
            pass.AddScene();
            if (!pass.IsEmpty()) {
                passes.push_back(std::move(pass));
            }
        }
        return passes;
    }

    // Adds up the base pass and every overlay; the painters' work does not come through here.
    void Count(const ScenePass& pass)
    {
        Statistics.DrawCalls += pass.Statistics().DrawCalls;
        Statistics.Triangles += pass.Statistics().Triangles;
        Statistics.ShadowTriangles += pass.Statistics().ShadowTriangles;
    }

    int _width = 1;
    int _height = 1;
    bool _toWindow = false;
    std::shared_ptr<GpuTarget> _scene;
    std::shared_ptr<GpuTarget> _hidden;
};

Static<FrameComposer> composer;

} // namespace

void DrawFrame(Vector2 origin)
{
    if (origin == Vector2()) {
        composer->Draw(true);
    } else {
        composer->DrawBetweenBars(origin);
    }
}

void DrawFrameOffscreen()
{
    composer->Draw(false);
    // Nothing is shown or read back here, so the wait is what makes the call last until the GPU
    // has finished.
    Gpu::Finish();
}

Image Capture()
{
    composer->Draw(false);
    return composer->Hidden().Read();
}

bool IsDrawing() { return composer.IfCreated() != nullptr; }

const FrameStatistics& Statistics()
{
    static constexpr FrameStatistics NOTHING;
    // Dereferencing the composer only once it exists keeps a mere query from creating it.
    return IsDrawing() ? composer->Statistics : NOTHING;
}

} // namespace Engine::Graphics
