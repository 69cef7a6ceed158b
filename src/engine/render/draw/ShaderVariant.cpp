/*
 * Reduces a material and its situation to the plainest shader that can draw it, and fetches that
 * program. HeatAt places a box against the lava, For takes that heat together with the material's
 * traits, and Of drops whatever makes no difference, so that different inputs end in equal
 * variants. All runs the same Of over combinations of its inputs, so a new input to Of needs a
 * loop there as well.
 */
#include "engine/render/draw/ShaderVariant.h"

#include "engine/core/Bounds.h"
#include "engine/render/gpu/GpuProgram.h"

namespace Engine {

namespace {

constexpr float NO_LAVA = 1e6f;
// The band round the radius in which safe ground and lava meet; lava.glsl keeps its effects inside it.
constexpr float HEAT_REACH = 1.8f;
constexpr float CRUST_REACH = 0.4f;

} // namespace

float LavaRadius() { return ShaderGlobals().GetFloat("_LavaRadius", NO_LAVA); }

Heat HeatAt(const Bounds& bounds)
{
    const float radius = LavaRadius();
    // The corner farthest from the origin decides, height left out. With a radius of 20, a box
    // from 10 to 15 in X and -8 to 2 in Z has it at 15 and 8, which is 17 away and under 18.2, so
    // it is safe.
    if (Max(bounds.Max, -bounds.Min).Flat().Length() < radius - HEAT_REACH) {
        return Heat::Safe;
    }
    // The origin clamped into the box is the box's nearest point. With the same radius, 21 to 25
    // in X and -8 to 2 in Z gives 21, over 20.4, so it is engulfed.
    const Vector3 nearest = Max(bounds.Min, Min(bounds.Max, {}));
    return nearest.Flat().Length() > radius + CRUST_REACH ? Heat::Engulfed : Heat::OnTheEdge;
}

ShaderVariant ShaderVariant::For(const Material& material, Heat heat, bool isSkinned, bool hasShadowMap,
                                 bool isInTheWay)
{
    return Of(material.Shader, material.Blend, material.MainTexture != nullptr, heat, isSkinned, hasShadowMap,
              material.GivesWay && isInTheWay);
}

ShaderVariant ShaderVariant::Of(Shader shader, BlendMode blend, bool hasTexture, Heat heat, bool isSkinned,
                                bool hasShadowMap, bool isGivingWay)
{
    using enum Shader;
    ShaderVariant variant{shader, isSkinned};
    if ((shader == Scenery || shader == Ground) && heat == Heat::Safe) {
        variant.Kind = Toon;
    } else if (shader == Ground && heat == Heat::Engulfed) {
        variant.Kind = Lava;
    }
    const bool isLit = variant.Kind == Toon || variant.Kind == Scenery || variant.Kind == Ground;
    variant.IsShadowed = isLit && hasShadowMap && blend == BlendMode::Opaque;
    variant.IsTextured = variant.Kind == Unlit && hasTexture;
    // Asks the shader passed in, because safe ground has become Toon by now.
    variant.IsFlat = isLit && shader == Ground;
    variant.IsCutOut = variant.Kind == Lava && heat != Heat::Engulfed;
    // Only the toon program thins out.
    variant.IsSeeThrough = isLit && isGivingWay;
    return variant;
}

std::vector<ShaderVariant> ShaderVariant::All()
{
    std::vector<ShaderVariant> variants;
    for (const Shader shader : EnumValues<Shader>()) {
        for (const BlendMode blend : EnumValues<BlendMode>()) {
            for (const Heat heat : {Heat::Safe, Heat::OnTheEdge, Heat::Engulfed}) {
                for (const bool hasTexture : {false, true}) {
                    for (const bool isSkinned : {false, true}) {
                        for (const bool hasShadowMap : {false, true}) {
                            for (const bool isGivingWay : {false, true}) {
                                variants.push_back(
                                    Of(shader, blend, hasTexture, heat, isSkinned, hasShadowMap, isGivingWay));
                            }
                        }
                    }
                }
            }
        }
    }
    // Unique drops only neighbouring duplicates, hence the sort.
    std::ranges::sort(variants);
    const auto [first, last] = std::ranges::unique(variants);
    variants.erase(first, last);
    return variants;
}

GpuProgram& ShaderVariant::Program() const
{
    using enum Shader;
    std::string defines;
    // The space after each name keeps it apart from the next.
    for (const auto& [isOn, name] :
         {std::pair(IsSkinned, "SKINNED "), std::pair(IsShadowed, "SHADOWED "), std::pair(IsTextured, "TEXTURED "),
          std::pair(IsFlat, "FLAT "), std::pair(IsCutOut, "CUT_OUT "), std::pair(IsSeeThrough, "SEE_THROUGH "),
          std::pair(Kind == Scenery, "CHARS "), std::pair(Kind == Ground, "MELTS ")}) {
        defines += isOn ? name : "";
    }
    return GpuProgram::Get(Kind == Lava ? "lava" : Kind == Unlit || Kind == Sky ? "unlit" : "toon", defines);
}

} // namespace Engine
