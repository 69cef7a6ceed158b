#pragma once

#include "content/battle/world/Footprint.h"
#include "engine/assets/Asset.h"
#include "engine/core/EnumNames.h"

#include <array>

namespace Engine {
class AssetNode;
}

namespace Content {

/// What stands in the way of fighters and shots. Each skin has models of its own for every kind.
enum class CoverKind { Rock, Tree, Wall };
ENGINE_ENUM_NAMES(CoverKind, Rock, Tree, Wall)

/// What lies about to be gathered or picked up.
enum class LootKind { Log, Gear, Elixir, Chest, HealthPack, Coins, Token };
ENGINE_ENUM_NAMES(LootKind, Log, Gear, Elixir, Chest, HealthPack, Coins, Token)

/// A slope from the floor up to a terrace. It climbs along its own z.
struct Ramp {
    Footprint Area;
    float Height = 0.0f;

    /// Left and right of the foot, then right and left of the head.
    std::array<Engine::Vector3, 4> Corners() const;
};

/// Raised ground.
struct Terrace {
    Footprint Area;
    float Height = 0.0f;
    std::vector<Ramp> Ramps;

    /// Its area's outline at that height.
    std::vector<Engine::Vector3> Outline(float growth, float height) const;
};

/// A piece of cover.
struct CoverSpot {
    CoverKind Kind = CoverKind::Rock;
    Footprint Area;
};

/// A resource, a chest or a pick-up.
struct LootSpot {
    LootKind Kind = LootKind::Log;
    Footprint Area;

    bool IsResource() const { return Kind <= LootKind::Elixir; }
    bool IsSolid() const { return Kind <= LootKind::Chest; }
};

/// A jump pad, facing where it throws to.
struct PadSpot {
    Footprint Area;
    Engine::Vector3 Landing;
    float JumpHeight = 0.0f;
};

/// A stretch of path; a clearing when its ends are one point.
struct Trail {
    Engine::Vector3 From;
    Engine::Vector3 To;
    float Width = 0.0f;
};

/// Where everything is in a round arena centred on the origin, whatever it looks like; see docs/arenas.md.
class ArenaLayout final : public Engine::Asset {
public:
    float Radius = 0.0f;
    float DuelRadius = 0.0f; ///< Nothing solid stands this near the centre.
    std::vector<Footprint> Spawns;
    std::vector<Terrace> Terraces;
    std::vector<CoverSpot> Cover;
    std::vector<LootSpot> Loot;
    std::vector<PadSpot> Pads;
    std::vector<Trail> Trails;

    /// Fills it from its file, and checks that it makes a fair arena that nobody gets stuck in.
    void Read(const Engine::AssetNode& root);

    /// The point, put on the floor or the terrace beneath it.
    Engine::Vector3 OnGround(Engine::Vector3 point) const;
    /// To the nearest edge of any trail; negative on one.
    float DistanceToTrail(Engine::Vector3 point) const;
};

} // namespace Content
