#include "engine/render/draw/ShadowMap.h"

#include "engine/core/Static.h"
#include "engine/render/gpu/GpuProgram.h"
#include "engine/render/gpu/GpuTarget.h"

namespace Engine {

namespace {

constexpr int SIZE = 1024;
/// A camera above these heights needs shadows only between them, which keeps the map's texels small.
constexpr float LOWEST_RECEIVER = -0.5f;
constexpr float HIGHEST_RECEIVER = 4.0f;
/// How far towards the sun a caster may stand from what it shades.
constexpr float CASTER_RANGE = 20.0f;
/// The covered width grows in steps of so many units and moves by whole texels, so edges do not crawl.
constexpr float WIDTH_STEP = 2.0f;
/// Casters that span less than this are a display piece, and get the whole map.
constexpr float DISPLAY_SPAN = 8.0f;

Static<std::shared_ptr<GpuTarget>> depthTarget;

GpuTarget& Target() { return GpuTarget::Fit(*depthTarget, SIZE, SIZE, GpuTarget::Kind::Depth); }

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

} // namespace

ShadowMap::ShadowMap(const RenderView& view, const SceneLighting& lighting)
    : _worldToSun(Matrix::Compose({}, Quaternion::LookRotation(lighting.SunDirection).Inverse(), Vector3::One()))
{
    const Matrix clipToWorld = view.ViewProjection.Inverse();
    for (const Vector2 corner : {Vector2{-1, -1}, Vector2{-1, 1}, Vector2{1, -1}, Vector2{1, 1}}) {
        const Vector3 start = clipToWorld.ProjectPoint({corner.X, corner.Y, -1});
        const Vector3 end = clipToWorld.ProjectPoint({corner.X, corner.Y, 1});
        for (const Vector3 point : ShadedStretch(start, end, lighting.ShadowDistance)) {
            _area.Include(_worldToSun.TransformPoint(point));
        }
    }
    Cover(_area);
}

GpuProgram& ShadowMap::Program(bool isSkinned) { return GpuProgram::Get("shadow", isSkinned ? "SKINNED" : ""); }

int ShadowMap::Draw(std::span<const DrawItem> casters)
{
    Bounds occupied;
    for (const DrawItem& caster : casters) {
        occupied.Include(caster.Box.Transformed(_worldToSun));
    }
    if (std::max(occupied.Size().X, occupied.Size().Y) < DISPLAY_SPAN) {
        Cover(occupied);
    }

    Target().Bind();
    Gpu::ClearDepth();
    // The outermost texels stay clear, so whatever lies off the map is lit.
    Gpu::SetScissor(1, 1, SIZE - 2, SIZE - 2);
    Gpu::SetState(BlendMode::Opaque, DepthMode::TestAndWrite);
    // Only faces turned from the sun are drawn. They are in shade anyway, so no lit face can speckle itself.
    Gpu::CullFrontFaces();
    int triangles = 0;
    for (const bool isSkinned : {false, true}) {
        GpuProgram* program = nullptr;
        for (const DrawItem& caster : casters) {
            if (caster.Posed.Bones.empty() == isSkinned) {
                continue;
            }
            if (program == nullptr) {
                program = &Program(isSkinned);
                program->Use();
                program->Set("uViewProjection", _viewProjection);
            }
            triangles += caster.Submit(*program);
        }
    }
    Gpu::ClearScissor();
    return triangles;
}

void ShadowMap::Bind(int unit) const { Target().Texture().Bind(unit); }

Matrix ShadowMap::WorldToMap() const
{
    constexpr Vector3 HALF{0.5f, 0.5f, 0.5f};
    return Matrix::Compose(HALF, {}, HALF) * _viewProjection;
}

void ShadowMap::Cover(const Bounds& area)
{
    const auto fit = [](float low, float high) {
        const float width = std::ceil((high - low) / WIDTH_STEP + 0.1f) * WIDTH_STEP;
        const float texel = width / SIZE;
        const float start = std::round((low + high - width) * 0.5f / texel) * texel;
        return std::pair(start, start + width);
    };
    const auto [left, right] = fit(area.Min.X, area.Max.X);
    const auto [bottom, top] = fit(area.Min.Y, area.Max.Y);
    _texelSize = std::max(right - left, top - bottom) / SIZE;
    _viewProjection =
        Matrix::Orthographic(left, right, bottom, top, area.Min.Z - CASTER_RANGE, area.Max.Z + 1.0f) * _worldToSun;
    _reach = Frustum(_viewProjection);
}

} // namespace Engine
