#pragma once

#include "engine/render/SceneLighting.h"
#include "engine/render/draw/DrawItem.h"

namespace Engine {

class GpuProgram;

/// What the map's depth is drawn with.
GpuProgram& ShadowProgram(bool isSkinned);

/// A square as the sun sees it, along the sun's own axes.
struct SunWindow {
    Vector3 Center;
    float Width = 0.0f;

    Matrix Projection() const;
};

/// What the sun sees of one view's surroundings. All views take turns on one depth texture.
///
/// Scenery does not move, so its depth is drawn once for a much larger square. A frame copies its own part of that and
/// draws only the other casters over it.
class ShadowMap {
public:
    /// Covers what `view` shows within the lighting's shadow distance.
    ShadowMap(const RenderView& view, const SceneLighting& lighting);

    /// Makes the large textures now rather than in the first frame that needs them.
    static void ReserveMemory();

    /// Whether something in that box could shade what is covered.
    bool Reaches(const Bounds& bounds) const { return _reach.Sees(bounds); }
    void AddCaster(const DrawItem& item);
    /// Lets the StaticScenery on the view's layers cast shadows.
    void AddScenery() { _hasScenery = true; }
    bool IsEmpty() const { return _casters.empty() && !_hasScenery; }

    /// Leaves the map bound as the target. Returns the number of triangles drawn.
    int Draw();
    void Bind(int unit) const;
    /// From the world to the map's texture coordinates and depth.
    Matrix WorldToMap() const;
    /// In world units.
    float TexelSize() const;

private:
    /// Starts the map from the scenery's depth, drawing that first if it is out of date.
    int CopyScenery();
    int DrawScenery(const SunWindow& window) const;
    void FitToDisplayPiece();

    Matrix _worldToSun;
    LayerMask _layers;
    int _size; ///< Texels a side.
    SunWindow _window;
    Frustum _reach{Matrix()};
    std::vector<DrawItem> _casters;
    bool _hasScenery = false;
};

} // namespace Engine
