/*
 * Gathers what one view sees into a solid and a transparent list, passes casters to the shadow
 * map, and draws it all. Each draw step chooses a shader for its calls, sorts them, and sets
 * program and material values only where they change. DrawShadows has to run before the other two
 * draw steps, because it drops an empty shadow map and the choice of shaders depends on whether
 * there is one. Sights must be known by then too, since they decide which scenery thins out.
 */
#include "engine/render/draw/ScenePass.h"

#include "engine/render/KeepInSight.h"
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
constexpr int TRIANGLES_PER_HANDOVER = 12000;
/// The pixels a material's sprite is rasterised at.
constexpr Vector2 TEXTURE_SIZE{128, 128};
/// As many as toon.frag takes; the nearest are kept.
constexpr std::size_t MAX_SIGHTS = 8;

/// Whether the segment from `from` to `to` passes through the box.
bool Crosses(const Bounds& box, Vector3 from, Vector3 to)
{
    // The share of the segment that lies between the box's sides on the axes tested so far; 0 to 1
    // leaves out boxes behind the start or past the end. With X running from 0 to 10 and sides at
    // 2 and 4, it narrows to 0.2 to 0.4. If another axis then gives 0.5 to 0.8, it enters at 0.5
    // after leaving at 0.4, a miss.
    float enter = 0.0f;
    float leave = 1.0f;
    const std::array<std::array<float, 4>, 3> axes{{{from.X, to.X, box.Min.X, box.Max.X},
                                                    {from.Y, to.Y, box.Min.Y, box.Max.Y},
                                                    {from.Z, to.Z, box.Min.Z, box.Max.Z}}};
    for (const auto& [start, end, low, high] : axes) {
        const float way = end - start;
        // The segment hardly moves along this axis, so instead of dividing by almost zero, its
        // start decides for its whole length.
        if (std::abs(way) < 1e-6f) {
            if (start < low || start > high) {
                return false;
            }
            continue;
        }
        const float first = (low - start) / way;
        const float second = (high - start) / way;
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    return enter <= leave;
}

/// A box round a caster and its shadow, which falls to the ground at height 0 or at least by the caster's own height.
Bounds WithShadow(Bounds bounds, Vector3 sunDirection)
{
    // A caster between heights 1 and 3 drops 3. A sun direction of (0.6, -0.8, 0) is then scaled
    // by 3 / 0.8, which puts the shadow's box (2.25, -3, 0) away. The 0.01 keeps a level sun from
    // dividing by zero.
    const float drop = std::max(bounds.Max.Y, bounds.Size().Y);
    const Vector3 fall = sunDirection * (drop / std::max(-sunDirection.Y, 0.01f));
    bounds.Include(Bounds{bounds.Min + fall, bounds.Max + fall});
    return bounds;
}

// Runs only when the program or the material changes, so what is set here must follow from the
// material alone; a value that differs between items would go stale.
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

void ScenePass::AddScene()
{
    AddSights();
    for (StaticScenery* scenery : StaticScenery::AllEnabled()) {
        AddScenery(*scenery);
    }
    for (Renderer* renderer : Renderer::AllEnabled()) {
        if (_view.Layers.Has(renderer->GetObject().Layer) && !renderer->IsMerged()) {
            AddRenderer(*renderer);
        }
    }
}

void ScenePass::AddUnculled(DrawItem item, bool castsShadows)
{
    AddVisible(item);
    if (castsShadows && _shadows) {
        _shadows->AddCaster(item);
    }
}

void ScenePass::AddSight(Vector3 middle, float radius)
{
    if (_sights.size() < MAX_SIGHTS) {
        _sights.push_back({middle, radius});
    }
}

void ScenePass::AddSights()
{
    std::vector<Sight> seen;
    for (const KeepInSight* sight : KeepInSight::AllEnabled()) {
        const Vector3 middle = sight->Middle();
        if (_frustum.Sees(Bounds::Around(middle, Vector3::One() * (2 * sight->Radius)))) {
            seen.push_back({middle, sight->Radius});
        }
    }
    // AddSight ignores what comes after the limit, so the nearest are offered first. Sights added
    // before AddScene have already taken their places.
    std::ranges::sort(seen, {}, [this](const Sight& sight) { return (sight.Middle - _view.Position).SqrLength(); });
    for (const Sight& sight : seen) {
        AddSight(sight.Middle, sight.Radius);
    }
}

bool ScenePass::HidesASight(const Bounds& box) const
{
    return std::ranges::any_of(_sights, [&](const Sight& sight) {
        // Growing the box by the radius lets one line to the middle stand for the whole ball: 0 to
        // 2 with a radius of 0.5 is tested as -0.5 to 2.5. A camera inside the grown box counts as
        // blocked.
        const Bounds reach{box.Min - Vector3::One() * sight.Radius, box.Max + Vector3::One() * sight.Radius};
        return Crosses(reach, _view.Position, sight.Middle);
    });
}

void ScenePass::AddScenery(StaticScenery& scenery)
{
    for (const StaticScenery::Chunk& chunk : scenery.Chunks()) {
        if (!_view.Layers.Has(chunk.Layer)) {
            continue;
        }
        const Bounds& bounds = chunk.Geometry.GetBounds();
        if (_frustum.Sees(bounds)) {
            AddVisible({{&chunk.Geometry}, 0, chunk.Surface, bounds});
        }
        // Asked apart from being seen, as a chunk outside the picture can still shade it. One
        // chunk switches on the scenery's depth as a whole, so chunks are not added as casters.
        if (chunk.CastsShadows && _shadows && _shadows->Reaches(bounds)) {
            _shadows->AddScenery();
        }
    }
}

void ScenePass::AddRenderer(Renderer& renderer)
{
    const Bounds bounds = renderer.WorldBounds();
    const bool isSeen = _frustum.Sees(bounds);
    const bool isCaster = renderer.CastsShadows && _shadows && _shadows->Reaches(bounds) &&
                          (isSeen || _frustum.Sees(WithShadow(bounds, _lighting.SunDirection)));
    // Posing waits until the boxes show that the result is needed; otherwise the empty pose ends
    // the method below.
    const PosedMesh posed = isSeen || isCaster ? renderer.Pose(_view) : PosedMesh();
    if (posed.Geometry == nullptr || posed.Geometry->Indices.empty()) {
        return;
    }
    for (int slot = 0; slot < posed.Geometry->SlotCount(); ++slot) {
        const DrawItem item{posed, slot, &renderer.SharedMaterial(slot), bounds};
        if (isSeen) {
            AddVisible(item);
        }
        if (isCaster) {
            _shadows->AddCaster(item);
        }
    }
}

// Works on its own copy, so the texture and distance filled in here do not reach the item given to
// the shadow map.
void ScenePass::AddVisible(DrawItem item)
{
    const Material& material = *item.Surface;
    if (material.Shader == Shader::Lava && HeatAt(item.Box) == Heat::Safe) {
        return;
    }
    if (material.MainTexture != nullptr) {
        item.Texture = &material.MainTexture->OnGpu(TEXTURE_SIZE);
    }
    // Depth along the view direction, not straight-line distance: looking along Z from the origin,
    // a box centred at (3, 0, 10) is 10 away.
    item.Distance = Dot(item.Box.Center() - _view.Position, _view.Rotation * Vector3::Forward());
    (material.Blend == BlendMode::Opaque ? _solids : _transparents).push_back({item});
}

void ScenePass::DrawShadows()
{
    if (_shadows && !_shadows->IsEmpty()) {
        _statistics.ShadowTriangles += _shadows->Draw();
    } else {
        // ChooseVariants asks whether _shadows has a value, so dropping an unused map gives the
        // calls programs without shadows.
        _shadows.reset();
    }
}

void ScenePass::DrawSolids()
{
    ChooseVariants(_solids);
    // The ground has most of the pixels and few of the vertices, so it goes first and is filled in while the rest is
    // still being transformed. Within one shader the nearest go first, so that few hidden pixels are shaded.
    const auto isProp = [](const Call& call) { return call.Item.Surface->Shader != Shader::Ground; };
    // False sorts before true, so ground leads. The variant is a key, so it has to be chosen
    // before this.
    std::ranges::stable_sort(
        _solids, {}, [&](const Call& call) { return std::tuple(isProp(call), call.Variant, call.Item.Distance); });
    const auto firstProp = std::ranges::find_if(_solids, isProp);
    if (firstProp != _solids.begin()) {
        Draw({_solids.begin(), firstProp});
        Gpu::HandOver();
    }
    Draw({firstProp, _solids.end()});
}

void ScenePass::DrawTransparents()
{
    ChooseVariants(_transparents);
    // Blending needs what lies behind to be drawn first, so calls are not grouped by variant.
    // Equal distances keep the order of adding.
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
        variant = ShaderVariant::For(*item.Surface, HeatAt(item.Box), !item.Posed.Bones.empty(), _shadows.has_value(),
                                     item.Surface->GivesWay && HidesASight(item.Box));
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
        // A program keeps its own values, so a new one needs the material's even when the material
        // stays the same.
        if (isNewProgram || previous->Item.Surface != &material) {
            SetMaterialValues(*program, call.Item);
        }
        // Mirroring reverses the winding of triangles, so culling would remove the wrong side and
        // is turned off.
        Gpu::SetState(material.Blend, material.Blend == BlendMode::Opaque ? DepthMode::TestAndWrite : DepthMode::Test,
                      !material.IsTwoSided && !IsMirrored(call.Item.Posed.World));
        const int before = _statistics.Triangles;
        _statistics.Triangles += call.Item.Submit(*program);
        // The quotient changes when the running total passes a multiple of 12000: 11000 plus 2500
        // turns 0 into 1 and hands over, while 5000 more gives 18500 and stays at 1.
        if (before / TRIANGLES_PER_HANDOVER != _statistics.Triangles / TRIANGLES_PER_HANDOVER) {
            Gpu::HandOver();
        }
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
    // The start and length of the fog, so 20 to 60 becomes (20, 40). The lower limit keeps the
    // length above zero when the end is not beyond the start.
    program.Set("uFogRange", Vector2{_lighting.FogStart, std::max(_lighting.FogEnd - _lighting.FogStart, 1e-3f)});
    if (variant.Kind == Shader::Scenery || variant.Kind == Shader::Ground || variant.Kind == Shader::Lava) {
        LavaPattern().Bind(LAVA_UNIT, GpuTexture::Wrap::Repeat);
        program.Set("uLavaPattern", LAVA_UNIT);
        program.Set("uLavaRadius", LavaRadius());
        program.Set("uTime", Time::Now());
    }
    if (variant.IsSeeThrough) {
        // Four numbers a sight, the middle and then the radius. There is at least one, as only a
        // blocked sight makes a variant see-through.
        std::vector<float> sights;
        for (const Sight& sight : _sights) {
            sights.insert(sights.end(), {sight.Middle.X, sight.Middle.Y, sight.Middle.Z, sight.Radius});
        }
        program.SetVectors("uSights", sights);
        program.Set("uSightCount", static_cast<int>(_sights.size()));
    }
    if (variant.IsShadowed) {
        // A variant is shadowed only if _shadows held a map when it was chosen, so no check is
        // needed.
        _shadows->Bind(SHADOW_UNIT);
        program.Set("uShadowMap", SHADOW_UNIT);
        program.Set("uWorldToShadow", _shadows->WorldToMap());
        program.Set("uShadowTexel", _shadows->TexelSize());
    }
}

} // namespace Engine
