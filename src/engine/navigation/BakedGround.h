#pragma once

#include "engine/navigation/GroundHeights.h"
#include "engine/navigation/NavigationSettings.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// One collider's share of the geometry that is baked.
struct SourceGeometry {
    std::vector<Vector3> Corners; ///< Three a triangle, in world space.
    bool IsFilled = false;        ///< Convex, so nobody can stand inside.
    bool IsWalkable = true;

    bool operator==(const SourceGeometry&) const = default;
};

/// One storey of one square tile, as a grid of cells that cutters are carved out of.
struct GroundLayer {
    static constexpr int CELLS = 32; ///< Along each side.

    int Column = 0;
    int Row = 0;
    int Storey = 0;
    Bounds Box;
    std::vector<std::uint8_t> Heights; ///< In cell heights above the box's floor.
    std::vector<std::uint8_t> Areas;   ///< 0 where nobody can walk.
    std::vector<std::uint8_t> Connections;
};

/// Where agents can stand on a scene's geometry: the slow half of a graph, which never changes.
struct BakedGround {
    NavigationSettings Settings;
    Bounds Box;
    std::vector<GroundLayer> Layers;
    GroundHeights Heights;

    /// Bakes each geometry once a run. Throws std::invalid_argument for senseless settings or a vast ground.
    static std::shared_ptr<const BakedGround> Of(const NavigationSettings& settings,
                                                 std::vector<SourceGeometry> sources);

    float TileSize() const { return Settings.CellSize * GroundLayer::CELLS; }
    int ClimbInCells() const { return RoundToInt(Settings.MaxClimb / Settings.CellHeight); }
};

} // namespace Engine
