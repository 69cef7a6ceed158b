#include "engine/render/draw/ScenePass.h"

#include "engine/render/Sprite.h"
#include "engine/render/StaticScenery.h"
#include "engine/render/draw/LavaPattern.h"
#include "engine/render/gpu/GpuProgram.h"
#include "engine/render/gpu/GpuTarget.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace {

constexpr ShaderProperty BASE_COLOR = "_BaseColor";
constexpr ShaderProperty FLASH_COLOR = "_FlashColor";
constexpr ShaderProperty FLASH_RANGE = "_FlashRange";
constexpr ShaderProperty SATURATION = "_HSV_S";

constexpr int MAIN_TEXTURE_UNIT = 0;
constexpr int SHADOW_UNIT = 1;
constexpr int LAVA_UNIT = 2;
/// The pixels a material's sprite is rasterised at.
constexpr Vector2 TEXTURE_SIZE{128, 128};

bool IsMirrored(const Matrix& matrix)
{
    return Dot(Cross(matrix.Column(0), matrix.Column(1)), matrix.Column(2)) < 0.0f;
}

void SetMaterialValues(GpuProgram& program, const DrawItem& item)
{
    const Material& material = *item.Surface;
    program.Set("uBaseColor", material.GetColor(BASE_COLOR, Color::White()));
    program.Set("uFlash", material.GetColor(FLASH_COLOR).WithAlpha(material.GetFloat(FLASH_RANGE)));
    program.Set("uSaturation", material.GetFloat(SATURATION, 1.0f));
    // Added light hides nothing, and an opaque surface everything.
    program.Set("uCoverage", material.Blend == BlendMode::Additive ? 0.0f : 1.0f);
    program.Set("uLeastAlpha", material.Blend == BlendMode::Opaque ? 1.0f : 0.0f);
    if (item.Texture != nullptr) {
        const bool tiles = material.MainTextureOffset != Vector2() || material.MainTextureScale != Vector2{1, 1};
        item.Texture->Bind(MAIN_TEXTURE_UNIT, tiles ? GpuTexture::Wrap::Repeat : GpuTexture::Wrap::Clamp);
        program.Set("uTextureScale", material.MainTextureScale);
        program.Set("uTextureOffset", material.MainTextureOffset);
    }
}

} // namespace

ScenePass::ScenePass(const RenderView& view, const SceneLighting& lighting)
    : _view(view), _frustum(view.ViewProjection), _lighting(lighting)
{
    if (lighting.ShadowDistance > 0.0f) {
        _shadows.emplace(view, lighting);
    }
}

template <class Pose, class Materials>
void ScenePass::AddIfNeeded(const Bounds& bounds, bool castsShadows, Pose pose, Materials materialOf)
{
    const bool isSeen = _frustum.Sees(bounds);
    const bool isCaster = castsShadows && _shadows && _shadows->Reaches(bounds);
    const PosedMesh posed = isSeen || isCaster ? pose() : PosedMesh();
    if (posed.Geometry == nullptr || posed.Geometry->Indices.empty()) {
        return;
    }
    for (int slot = 0; slot < posed.Geometry->SlotCount(); ++slot) {
        const DrawItem item{posed, slot, materialOf(slot), bounds};
        if (isSeen) {
            AddVisible(item);
        }
        if (isCaster) {
            AddCaster(item);
        }
    }
}

void ScenePass::AddScene()
{
    for (StaticScenery* scenery : StaticScenery::AllEnabled()) {
        for (const StaticScenery::Chunk& chunk : scenery->Chunks()) {
            if (_view.Layers.Has(chunk.Layer)) {
                AddIfNeeded(
                    chunk.Geometry.GetBounds(), chunk.CastsShadows, [&] { return PosedMesh{&chunk.Geometry}; },
                    [&](int) { return chunk.Surface; });
            }
        }
    }
    for (Renderer* renderer : Renderer::AllEnabled()) {
        if (_view.Layers.Has(renderer->GetObject().Layer) && !renderer->IsMerged()) {
            AddIfNeeded(
                renderer->WorldBounds(), renderer->CastsShadows, [&] { return renderer->Pose(_view); },
                [&](int slot) { return &renderer->SharedMaterial(slot); });
        }
    }
}

void ScenePass::AddUnculled(DrawItem item, bool castsShadows)
{
    AddVisible(item);
    if (castsShadows && _shadows) {
        AddCaster(item);
    }
}

void ScenePass::AddVisible(DrawItem item)
{
    const Material& material = *item.Surface;
    if (material.Shader == Shader::Lava && HeatAt(item.Box) == Heat::Safe) {
        return;
    }
    if (material.MainTexture != nullptr) {
        item.Texture = &material.MainTexture->OnGpu(TEXTURE_SIZE);
    }
    item.Distance = Dot(item.Box.Center() - _view.Position, _view.Rotation * Vector3::Forward());
    (material.Blend == BlendMode::Opaque ? _solids : _transparents).push_back({item});
}

void ScenePass::AddCaster(const DrawItem& item)
{
    const Material& material = *item.Surface;
    if (material.Blend == BlendMode::Opaque && material.Shader != Shader::Unlit && material.Shader != Shader::Lava) {
        _casters.push_back(item);
    }
}

void ScenePass::DrawShadows()
{
    if (_casters.empty()) {
        _shadows.reset();
        return;
    }
    _statistics.ShadowTriangles += _shadows->Draw(_casters);
    _statistics.DrawCalls += static_cast<int>(_casters.size());
}

void ScenePass::DrawSolids()
{
    ChooseVariants(_solids);
    // The ground goes last and the rest nearest first, so that few hidden pixels are shaded.
    std::ranges::stable_sort(_solids, {}, [](const Call& call) {
        const Shader shader = call.Item.Surface->Shader;
        return std::tuple(shader == Shader::Ground, call.Variant, call.Item.Distance);
    });
    Draw(_solids);
}

void ScenePass::DrawTransparents()
{
    ChooseVariants(_transparents);
    std::ranges::stable_sort(_transparents, std::greater(), [](const Call& call) { return call.Item.Distance; });
    Draw(_transparents);
}

void ScenePass::DrawAlone(const GpuTarget& samples, const GpuTarget& result)
{
    DrawShadows();
    samples.Bind();
    Gpu::Clear(Color::Clear());
    Gpu::ClearDepth();
    DrawSolids();
    DrawTransparents();
    result.Bind();
    samples.CopyToBound();
}

void ScenePass::ChooseVariants(std::vector<Call>& calls) const
{
    for (auto& [item, variant] : calls) {
        variant = ShaderVariant::For(*item.Surface, HeatAt(item.Box), !item.Posed.Bones.empty(), _shadows.has_value());
    }
}

void ScenePass::Draw(std::span<const Call> calls)
{
    const Call* previous = nullptr;
    GpuProgram* program = nullptr;
    for (const Call& call : calls) {
        const Material& material = *call.Item.Surface;
        const bool isNewProgram = previous == nullptr || previous->Variant != call.Variant;
        if (isNewProgram) {
            program = &call.Variant.Program();
            program->Use();
            SetViewValues(*program, call.Variant);
        }
        if (isNewProgram || previous->Item.Surface != &material) {
            SetMaterialValues(*program, call.Item);
        }
        Gpu::SetState(material.Blend, material.Blend == BlendMode::Opaque ? DepthMode::TestAndWrite : DepthMode::Test,
                      !material.IsTwoSided && !IsMirrored(call.Item.Posed.World));
        _statistics.Triangles += call.Item.Submit(*program);
        ++_statistics.DrawCalls;
        previous = &call;
    }
}

void ScenePass::SetViewValues(GpuProgram& program, const ShaderVariant& variant) const
{
    program.Set("uViewProjection", _view.ViewProjection);
    program.Set("uCameraPosition", _view.Position);
    program.Set("uCameraForward", _view.Rotation * Vector3::Forward());
    program.Set("uToSun", -_lighting.SunDirection.Normalized());
    program.Set("uSunColor", _lighting.SunColor);
    program.Set("uShadeColor", _lighting.ShadeColor);
    program.Set("uRimColor", _lighting.RimColor);
    program.Set("uFogColor", _lighting.FogColor);
    program.Set("uFogRange", Vector2{_lighting.FogStart, std::max(_lighting.FogEnd - _lighting.FogStart, 1e-3f)});
    if (variant.Kind == Shader::Scenery || variant.Kind == Shader::Ground || variant.Kind == Shader::Lava) {
        LavaPattern().Bind(LAVA_UNIT, GpuTexture::Wrap::Repeat);
        program.Set("uLavaPattern", LAVA_UNIT);
        program.Set("uLavaRadius", LavaRadius());
        program.Set("uTime", Time::Now());
    }
    if (variant.IsShadowed) {
        _shadows->Bind(SHADOW_UNIT);
        program.Set("uShadowMap", SHADOW_UNIT);
        program.Set("uWorldToShadow", _shadows->WorldToMap());
        program.Set("uShadowTexel", _shadows->TexelSize());
    }
}

} // namespace Engine
