#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/draw/ShaderVariant.h"
#include "engine/render/draw/ShadowMap.h"

#include <optional>

namespace Engine {

class GpuTarget;
class StaticScenery;

/// One view's picture: gathers what it sees, then draws shadows, solids and transparent things, in that order.
class ScenePass {
public:
    ScenePass(const RenderView& view, const SceneLighting& lighting);

    /// Every renderer and piece of scenery that the view sees, or whose shadow it may.
    void AddScene();
    void AddUnculled(DrawItem item, bool castsShadows);
    /// Something that scenery which gives way must not hide, besides those the scene keeps in sight.
    void AddSight(Vector3 middle, float radius);
    bool IsEmpty() const { return _solids.empty() && _transparents.empty(); }

    /// Leaves another target bound.
    void DrawShadows();
    void DrawSolids();
    void DrawTransparents();
    /// All of it on a clear background: into `samples`, and from there into `result`.
    void DrawAlone(const GpuTarget& samples, const GpuTarget& result);

    const FrameStatistics& Statistics() const { return _statistics; }

private:
    /// An item and the shader that draws it.
    struct Call {
        DrawItem Item;
        ShaderVariant Variant;
    };

    /// What scenery must not hide: a middle, and the distance round it.
    struct Sight {
        Vector3 Middle;
        float Radius = 0.0f;
    };

    void AddSights();
    bool HidesASight(const Bounds& box) const;
    void AddScenery(StaticScenery& scenery);
    void AddRenderer(Renderer& renderer);
    void AddVisible(DrawItem item);
    void ChooseVariants(std::vector<Call>& calls) const;
    void Draw(std::span<const Call> calls);
    void SetViewValues(GpuProgram& program, const ShaderVariant& variant) const;

    RenderView _view;
    Frustum _frustum;
    SceneLighting _lighting;
    std::optional<ShadowMap> _shadows;
    std::vector<Call> _solids;
    std::vector<Call> _transparents;
    std::vector<Sight> _sights;
    FrameStatistics _statistics;
};

} // namespace Engine
