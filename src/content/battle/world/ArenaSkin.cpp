/*
 * Fills an arena's look from its file: the light, the ground colours, and the models for cover,
 * scatter and border. Small readers turn one node each into a value and check it there, so that a
 * bad range or an empty model list is tied to its own entry. Cover is keyed by the layout's kinds,
 * so a skin has to name models for each of them.
 */
#include "content/battle/world/ArenaSkin.h"

#include "content/files/ValueReaders.h"
#include "engine/assets/AssetNode.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"

using namespace Engine;

namespace Content {

namespace {

/// Far brighter, and the arena is a white glare.
constexpr Bounds<float> SUN_STRENGTH{0.1f, 4.0f};
/// Metres across a patch of ground colour.
constexpr Bounds<float> PATCH_SIZE{0.1f, 100.0f};

constexpr float MAX_DENSITY = 50.0f;
constexpr int MAX_CLUMP = 12;
constexpr float MIN_SPACING = 0.5f;

ModelChoice ReadModels(const AssetNode& node)
{
    node.Check(!node.Items().empty(), "at least one model");
    return node.References<Model>();
}

RimmedColor ReadRimmed(const AssetNode& node) { return {node["Color"].Color(), node["Rim"].Color()}; }

Vector2 ReadRange(const AssetNode& node)
{
    // The default is 1 to 1. Equal ends are allowed and give a fixed value. A least above zero
    // also keeps the border rows outside the arena's edge.
    const Vector2 range = node.Vector2({1, 1});
    node.Check(range.X > 0 && range.X <= range.Y, "[least, most], above zero");
    return range;
}

SceneLighting ReadLighting(const AssetNode& node)
{
    SceneLighting lighting;
    lighting.SunDirection = node["SunDirection"].Vector3().Normalized();
    node["SunDirection"].Check(lighting.SunDirection.Y < 0, "a direction that points down");
    // The strength is there to scale brightness, so the alpha is set to 1 afterwards.
    lighting.SunColor = (node["Sun"].Color() * ReadFloat(node["SunStrength"], SUN_STRENGTH)).WithAlpha(1);
    lighting.ShadeColor = node["Shade"].Color();
    lighting.SkyMaterial = node["Sky"].Reference<Material>();
    lighting.FogColor = node["Fog"].Color();
    return lighting;
}

} // namespace

void ArenaSkin::Read(const AssetNode& root)
{
    Icon = root["Icon"].Reference<Sprite>();
    Lighting = ReadLighting(root["Light"]);
    GroundLight = root["Ground"]["Light"].Color();
    GroundDark = root["Ground"]["Dark"].Color();
    for (const AssetNode& patch : root["Patches"].Items()) {
        Patches.push_back({ReadRimmed(patch), ReadFloat(patch["Size"], PATCH_SIZE), patch["Amount"].FloatIn(0, 1)});
    }
    // The floor painter has room for MAX_PATCHES distances beside the one for trails, so a longer
    // list would overrun its array.
    root["Patches"].Check(Patches.size() <= MAX_PATCHES, Format("at most {} patches", MAX_PATCHES));
    TrailColors = ReadRimmed(root["Trail"]);
    Paving = root["Paving"].Color();
    TerraceTop = ReadRimmed(root["TerraceTop"]);
    TerraceSide = ReadRimmed(root["TerraceSide"]);
    Planks = ReadRimmed(root["Planks"]);

    for (const CoverKind kind : EnumValues<CoverKind>()) {
        Cover[kind] = ReadModels(root["Cover"][EnumName(kind)]);
    }
    for (const AssetNode& entry : root["Scatter"].Items()) {
        Scatters.push_back({ReadModels(entry["Models"]), entry["Density"].FloatIn(0, MAX_DENSITY),
                            entry["Clump"].IntIn(1, MAX_CLUMP), ReadRange(entry["Scale"]),
                            entry["OnTrails"].Bool(false)});
    }
    for (const AssetNode& row : root["Border"].Items()) {
        Border.push_back({ReadModels(row["Models"]), ReadRange(row["Beyond"]), row["Spacing"].FloatIn(MIN_SPACING),
                          ReadRange(row["Scale"]), row["Fence"].Bool(false)});
    }
}

} // namespace Content
