/*
 * Reads effect descriptions into ParticleEffect assets. LoadEffectAssets defines one effect for
 * each root node it is handed and appends a ParticleLayer for each entry of its Layers, which the
 * emission, motion and look readers then fill from the same node. Fields that are absent fall back
 * to a default, and numbers that are present are held to a range.
 */
#include "engine/effects/ParticleEffect.h"

#include "engine/assets/AssetLoader.h"
#include "engine/render/Model.h"

namespace Engine {

namespace {

constexpr int MAX_BURST = 200;
constexpr float MAX_RATE = 200.0f;
// Also keeps lives and durations above zero, since ParticleSystem divides by both.
constexpr float SHORTEST_TIME = 0.02f;
constexpr float LONGEST_TIME = 60.0f;

using Range = ParticleLayer::Range;

/// One number, or [min, max].
Range ReadRange(const AssetNode& node, Range fallback, float lowest, float highest = INFINITE)
{
    if (!node.Exists()) {
        return fallback;
    }
    // A single number stands for both ends: 0.5 becomes {0.5, 0.5}, which leaves nothing to
    // chance.
    const Vector2 ends = node.IsList() ? node.Vector2() : Vector2{node.Float(), node.Float()};
    // The ends must also be in order, so [0.6, 0.2] does not pass even where both numbers are
    // within the limits.
    const bool isValid = lowest <= ends.X && ends.X <= ends.Y && ends.Y <= highest;
    return node.Check(isValid, Format("a number or [min, max] within {} to {}", lowest, highest))
               ? Range{ends.X, ends.Y}
               : fallback;
}

float ReadWithin(const AssetNode& node, float fallback, float lowest, float highest = INFINITE)
{
    return node.Exists() ? node.FloatIn(lowest, highest) : fallback;
}

void ReadEmission(const AssetNode& node, ParticleLayer& layer)
{
    // Leaving Burst out means none, but a Burst that is written must be at least 1.
    layer.Burst = node["Burst"].Exists() ? node["Burst"].IntIn(1, MAX_BURST) : 0;
    layer.Rate = ReadWithin(node["Rate"], 0.0f, 0.0f, MAX_RATE);
    // With neither, the layer would never give birth to a particle.
    node.Check(layer.Burst > 0 || layer.Rate > 0.0f, "a Burst or a Rate");
    layer.Delay = ReadWithin(node["Delay"], 0.0f, 0.0f, LONGEST_TIME);
    layer.Life = ReadRange(node["Life"], layer.Life, SHORTEST_TIME, LONGEST_TIME);
    layer.StaysBehind = node["StaysBehind"].Bool(false);
}

void ReadMotion(const AssetNode& node, ParticleLayer& layer)
{
    layer.Offset = node["Offset"].Vector3({});
    layer.Radius = ReadWithin(node["Radius"], 0.0f, 0.0f);
    layer.Direction = node["Direction"].Vector3(layer.Direction).Normalized();
    node["Direction"].Check(layer.Direction != Vector3::Zero(), "a direction that is not zero");
    layer.Spread = ReadRange(node["Spread"], layer.Spread, 0.0f, 180.0f);
    // Negative speeds are allowed and carry a particle backwards along its heading.
    layer.Speed = ReadRange(node["Speed"], {}, -INFINITE);
    layer.Gravity = node["Gravity"].Float(0.0f);
    layer.Drag = ReadWithin(node["Drag"], 0.0f, 0.0f);
    layer.Spin = ReadRange(node["Spin"], {}, -INFINITE);
}

void ReadLook(const AssetNode& node, ParticleLayer& layer)
{
    layer.Shape = node["Shape"].Enum(layer.Shape);
    layer.Model = node["Model"].OptionalReference<Model>();
    layer.Facing = node["Facing"].Enum(layer.Facing);
    layer.IsAdditive = node["Additive"].Bool(false);
    layer.Size = ReadRange(node["Size"], layer.Size, 0.0f);
    layer.Stretch = ReadWithin(node["Stretch"], 1.0f, 0.0f);

    const AssetNode colors = node["Color"];
    // The default white is cleared only once the list is known to hold something, so Colors does
    // not end up empty. ParticleSystem picks an index from it and needs at least one entry.
    if (colors.IsList() && colors.Check(!colors.Items().empty(), "at least one colour")) {
        layer.Colors.clear();
        for (const AssetNode& color : colors.Items()) {
            layer.Colors.push_back(color.Color());
        }
    } else if (!colors.IsList()) {
        layer.Colors = {colors.Color(Color::White())};
    }
    if (node["EndColor"].Exists()) {
        layer.EndColor = node["EndColor"].Color();
    }
    if (node["SizeOverLife"].Exists()) {
        layer.SizeOverLife = node["SizeOverLife"].Curve();
    }
    if (node["AlphaOverLife"].Exists()) {
        layer.AlphaOverLife = node["AlphaOverLife"].Curve();
    }
}

} // namespace

void LoadEffectAssets(AssetLoader& loader)
{
    loader.ReadFolder("effects", [](const std::string& name, const AssetNode& root) {
        auto& effect = root.Define<ParticleEffect>(name);
        effect.Duration = ReadWithin(root["Duration"], effect.Duration, SHORTEST_TIME, LONGEST_TIME);
        effect.Loops = root["Loops"].Bool(false);
        for (const AssetNode& node : root["Layers"].Items()) {
            // The reference holds for this pass only: the next emplace_back may move the layers.
            ParticleLayer& layer = effect.Layers.emplace_back();
            ReadEmission(node, layer);
            ReadMotion(node, layer);
            ReadLook(node, layer);
        }
        root["Layers"].Check(!effect.Layers.empty(), "at least one layer");
    });
}

} // namespace Engine
