#pragma once

#include "engine/render/SceneLighting.h"
#include "engine/render/draw/DrawItem.h"

namespace Engine {

/// What the sun sees of one view's surroundings. All views take turns on one depth texture.
class ShadowMap {
public:
    /// Covers what `view` shows within the lighting's shadow distance.
    ShadowMap(const RenderView& view, const SceneLighting& lighting);

    static GpuProgram& Program(bool isSkinned);

    /// Whether something in that box could shade what is covered.
    bool Reaches(const Bounds& bounds) const { return _reach.Sees(bounds); }
    /// Leaves the map bound as the target. Returns the number of triangles.
    int Draw(std::span<const DrawItem> casters);
    void Bind(int unit) const;
    /// From the world to the map's texture coordinates and depth.
    Matrix WorldToMap() const;
    /// In world units.
    float TexelSize() const { return _texelSize; }

private:
    /// Aims at a box given along the sun's axes.
    void Cover(const Bounds& area);

    Matrix _worldToSun;
    Bounds _area;
    Matrix _viewProjection;
    Frustum _reach{Matrix()};
    float _texelSize = 0.0f;
};

} // namespace Engine
