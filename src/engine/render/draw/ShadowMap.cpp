#include "engine/render/draw/ShadowMap.h"

#include "engine/core/Static.h"
#include "engine/render/StaticScenery.h"
#include "engine/render/gpu/GpuProgram.h"
#include "engine/render/gpu/GpuTarget.h"

namespace Engine {

namespace {

constexpr int SIZE = 1024;
/// A display piece takes up a small part of the screen.
constexpr int DISPLAY_SIZE = SIZE / 2;
constexpr int SCENERY_SIZE = 3 * SIZE;
constexpr float HALF_DEPTH = 120.0f;
/// A camera above these heights needs shadows only between them, which keeps the map's texels small.
constexpr float LOWEST_RECEIVER = -0.5f;
constexpr float HIGHEST_RECEIVER = 4.0f;
/// A window's width is a power of this and it moves by whole texels, so edges do not crawl.
constexpr float WIDTH_RATIO = 1.1f;
/// Room for the border in which toon.frag fades shadows out.
constexpr float WIDTH_MARGIN = 1.04f;
/// The scenery's depth is kept while the view needs between this share of its texel size and all of it.
constexpr float LEAST_KEPT_SHARE = 0.7f;
/// Casters that span less than this are a display piece, and get a small map to themselves.
constexpr float DISPLAY_SPAN = 8.0f;

/// The scenery's depth, and what it was drawn for.
struct SceneryDepth {
    std::shared_ptr<GpuTarget> Target;
    SunWindow Window;
    Matrix WorldToSun;
    LayerMask Layers;
    int Version = -1;
};

Static<std::shared_ptr<GpuTarget>> depthTarget;
Static<std::shared_ptr<GpuTarget>> displayDepthTarget;
Static<SceneryDepth> sceneryDepth;

GpuTarget& Target(int size)
{
    return GpuTarget::Fit(size == SIZE ? *depthTarget : *displayDepthTarget, size, size, GpuTarget::Kind::Depth);
}

GpuTarget& SceneryTarget()
{
    return GpuTarget::Fit(sceneryDepth->Target, SCENERY_SIZE, SCENERY_SIZE, GpuTarget::Kind::Depth);
}

/// The stretch of one edge of the view that shadows can fall on.
std::array<Vector3, 2> ShadedStretch(Vector3 start, Vector3 end, float maxLength)
{
    end = start + ClampLength(end - start, maxLength);
    if (start.Y <= LOWEST_RECEIVER || end.Y >= start.Y) {
        return {start, end};
    }
    return {Lerp(start, end, InverseLerp(start.Y, end.Y, HIGHEST_RECEIVER)),
            Lerp(start, end, InverseLerp(start.Y, end.Y, LOWEST_RECEIVER))};
}

SunWindow Snapped(Vector3 center, float width, int size)
{
    const float texel = width / static_cast<float>(size);
    return {{std::round(center.X / texel) * texel, std::round(center.Y / texel) * texel, center.Z}, width};
}

SunWindow WindowRound(const Bounds& area, int size)
{
    const float needed = std::max({area.Size().X, area.Size().Y, 0.01f}) * WIDTH_MARGIN;
    return Snapped(area.Center(), std::pow(WIDTH_RATIO, std::ceil(std::log(needed) / std::log(WIDTH_RATIO))), size);
}

bool Holds(const SunWindow& outer, const SunWindow& inner)
{
    const Vector3 offset = inner.Center - outer.Center;
    const float slack = (outer.Width - inner.Width) * 0.5f - inner.Width / SIZE;
    return std::abs(offset.X) < slack && std::abs(offset.Y) < slack && std::abs(offset.Z) < HALF_DEPTH * 0.5f;
}

bool Casts(const Material& material)
{
    return material.Blend == BlendMode::Opaque && material.Shader != Shader::Unlit && material.Shader != Shader::Lava;
}

int DrawDepth(std::span<const DrawItem> casters, const Matrix& viewProjection)
{
    Gpu::SetState(BlendMode::Opaque, DepthMode::TestAndWrite);
    // Only faces turned from the sun are drawn. They are in shade anyway, so no lit face can speckle itself.
    Gpu::CullFrontFaces();
    int triangles = 0;
    for (const bool isSkinned : {false, true}) {
        GpuProgram& program = ShadowProgram(isSkinned);
        program.Use();
        program.Set("uViewProjection", viewProjection);
        for (const DrawItem& caster : casters) {
            if (caster.Posed.Bones.empty() != isSkinned) {
                triangles += caster.Submit(program);
            }
        }
    }
    return triangles;
}

} // namespace

GpuProgram& ShadowProgram(bool isSkinned) { return GpuProgram::Get("shadow", isSkinned ? "SKINNED" : ""); }

Matrix SunWindow::Projection() const
{
    const Vector3 half{Width * 0.5f, Width * 0.5f, HALF_DEPTH};
    const Vector3 low = Center - half;
    const Vector3 high = Center + half;
    return Matrix::Orthographic(low.X, high.X, low.Y, high.Y, low.Z, high.Z);
}

ShadowMap::ShadowMap(const RenderView& view, const SceneLighting& lighting)
    : _worldToSun(Matrix::Compose({}, Quaternion::LookRotation(lighting.SunDirection).Inverse(), Vector3::One())),
      _layers(view.Layers), _size(SIZE)
{
    const Matrix clipToWorld = view.ViewProjection.Inverse();
    Bounds area;
    for (const Vector2 corner : {Vector2{-1, -1}, Vector2{-1, 1}, Vector2{1, -1}, Vector2{1, 1}}) {
        const Vector3 start = clipToWorld.ProjectPoint({corner.X, corner.Y, -1});
        const Vector3 end = clipToWorld.ProjectPoint({corner.X, corner.Y, 1});
        for (const Vector3 point : ShadedStretch(start, end, lighting.ShadowDistance)) {
            area.Include(_worldToSun.TransformPoint(point));
        }
    }
    _window = WindowRound(area, _size);
    _reach = Frustum(
        Matrix::Orthographic(area.Min.X, area.Max.X, area.Min.Y, area.Max.Y, area.Min.Z - HALF_DEPTH, area.Max.Z) *
        _worldToSun);
}

void ShadowMap::ReserveMemory()
{
    Target(SIZE);
    SceneryTarget();
}

void ShadowMap::AddCaster(const DrawItem& item)
{
    if (Casts(*item.Surface)) {
        _casters.push_back(item);
    }
}

int ShadowMap::Draw()
{
    int triangles = 0;
    if (_hasScenery) {
        triangles = CopyScenery();
    } else {
        FitToDisplayPiece();
        Target(_size).Bind();
        Gpu::ClearDepth();
    }
    return triangles + DrawDepth(_casters, _window.Projection() * _worldToSun);
}

void ShadowMap::Bind(int unit) const { Target(_size).Texture().Bind(unit); }

Matrix ShadowMap::WorldToMap() const
{
    constexpr Vector3 HALF{0.5f, 0.5f, 0.5f};
    return Matrix::Compose(HALF, {}, HALF) * _window.Projection() * _worldToSun;
}

float ShadowMap::TexelSize() const { return _window.Width / static_cast<float>(_size); }

int ShadowMap::CopyScenery()
{
    SceneryDepth& kept = *sceneryDepth;
    const float keptWidth = kept.Window.Width * SIZE / SCENERY_SIZE;
    const bool isFineEnough = _window.Width <= keptWidth * 1.001f && _window.Width >= keptWidth * LEAST_KEPT_SHARE;
    if (isFineEnough) {
        _window = Snapped(_window.Center, keptWidth, _size);
    }

    int triangles = 0;
    if (!isFineEnough || !Holds(kept.Window, _window) || kept.Version != StaticScenery::Version() ||
        kept.WorldToSun != _worldToSun || kept.Layers != _layers) {
        // Scenes are laid out round the origin, so a square centred there lasts longest.
        const SunWindow central{{}, _window.Width * SCENERY_SIZE / SIZE};
        kept = {kept.Target, Holds(central, _window) ? central : SunWindow{_window.Center, central.Width}, _worldToSun,
                _layers, StaticScenery::Version()};
        SceneryTarget().Bind();
        Gpu::ClearDepth();
        triangles = DrawScenery(kept.Window);
    }

    _window.Center.Z = kept.Window.Center.Z;
    const Vector3 offset = (_window.Center - kept.Window.Center) / TexelSize();
    constexpr int MIDDLE = (SCENERY_SIZE - SIZE) / 2;
    Target(_size).Bind();
    kept.Target->CopyDepthToBound(MIDDLE + RoundToInt(offset.X), MIDDLE + RoundToInt(offset.Y), SIZE, SIZE);
    return triangles;
}

int ShadowMap::DrawScenery(const SunWindow& window) const
{
    std::vector<DrawItem> casters;
    for (StaticScenery* scenery : StaticScenery::AllEnabled()) {
        for (const StaticScenery::Chunk& chunk : scenery->Chunks()) {
            if (chunk.CastsShadows && _layers.Has(chunk.Layer) && Casts(*chunk.Surface)) {
                casters.push_back({{&chunk.Geometry}});
            }
        }
    }
    return DrawDepth(casters, window.Projection() * _worldToSun);
}

void ShadowMap::FitToDisplayPiece()
{
    Bounds occupied;
    for (const DrawItem& caster : _casters) {
        occupied.Include(caster.Box.Transformed(_worldToSun));
    }
    if (std::max(occupied.Size().X, occupied.Size().Y) < DISPLAY_SPAN) {
        _size = DISPLAY_SIZE;
        _window = WindowRound(occupied, _size);
    }
}

} // namespace Engine
