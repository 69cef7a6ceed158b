#pragma once

#include "content/battle/world/ArenaLayout.h"
#include "engine/core/Color.h"
#include "engine/render/SceneLighting.h"

#include <map>

namespace Engine {
class Model;
class Sprite;
} // namespace Engine

namespace Content {

using ModelChoice = std::vector<Engine::Model*>;

/// A colour with a band of another round it.
struct RimmedColor {
    Engine::Color Fill;
    Engine::Color Rim;
};

/// Blotches of one colour across the ground.
struct GroundPatch {
    RimmedColor Colors;
    float Size = 1.0f;   ///< Roughly the units from one to the next.
    float Amount = 0.0f; ///< 0..1; at 0.5 they cover half the ground.
};

/// Small things that fighters walk through.
struct Scatter {
    ModelChoice Models;
    float Density = 0.0f; ///< Clumps to 100 square units.
    int Clump = 1;        ///< The most in one clump.
    Engine::Vector2 Scale;
    bool IsOnTrails = false; ///< Otherwise it keeps off them.
};

/// A ring of scenery outside the arena's edge.
struct BorderRow {
    ModelChoice Models;
    Engine::Vector2 Beyond; ///< The least and the most units past the edge.
    float Spacing = 1.0f;
    Engine::Vector2 Scale;
    bool IsFence = false; ///< In line, end to end; otherwise each is turned and shifted at random.
};

/// What any layout looks like on one of the maps; see docs/arenas.md.
class ArenaSkin final : public Engine::Asset {
public:
    static constexpr std::size_t MAX_PATCHES = 4;

    Engine::Sprite* Icon = nullptr;
    Engine::SceneLighting Lighting;

    // The bare ground drifts between these two.
    Engine::Color GroundLight;
    Engine::Color GroundDark;
    std::vector<GroundPatch> Patches; ///< The first lies on top.
    RimmedColor TrailColors;
    Engine::Color Paving;
    RimmedColor TerraceTop;
    RimmedColor TerraceSide;
    RimmedColor Planks; ///< A ramp's boards, and its rails.

    std::map<CoverKind, ModelChoice> Cover;
    std::vector<Scatter> Scatters;
    std::vector<BorderRow> Border;

    void Read(const Engine::AssetNode& root);
};

/// An opaque colour, `shade` times as bright.
inline Engine::Color Shaded(Engine::Color color, float shade) { return (color * shade).WithAlpha(1); }

} // namespace Content
