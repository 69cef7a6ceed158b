#pragma once

#include "engine/navigation/BakedGround.h"
#include "engine/navigation/Cut.h"
#include "engine/navigation/Path.h"

#include <deque>
#include <functional>

namespace Engine {

/// A place on the graph.
struct GraphPoint {
    Vector3 Position;
    PolygonId Polygon = 0;
    int Island = 0; ///< Equal for places that one can walk between.
};

/// The polygons of a baked ground less its cuts, and the searches over them.
class NavigationMesh {
public:
    struct Detour;
    using PointFilter = std::function<bool(const GraphPoint&)>;

    /// Has no polygons until its tiles are built.
    explicit NavigationMesh(std::shared_ptr<const BakedGround> ground);
    ~NavigationMesh();

    const NavigationSettings& Settings() const { return _ground->Settings; }
    /// Changes whenever the polygons do; no two meshes share one.
    std::uint64_t Version() const { return _version; }

    /// Adds, replaces or with an empty cut removes that of `cutter`, which leaves the tiles under it out of date.
    void SetCut(Handle cutter, const std::optional<Cut>& cut);
    /// Builds at most so many of the tiles that are out of date.
    void BuildTiles(int limit);

    /// The nearest place that `accepts`, if given, agrees to.
    std::optional<GraphPoint> Nearest(Vector3 point, const PointFilter& accepts = {});
    /// Where someone at `position` belongs: not on top of something, nor in a gap that leads nowhere.
    std::optional<GraphPoint> Footing(Vector3 position);
    /// The polygons and the corners of the way between two places of one island, both places included.
    void Connect(const GraphPoint& from, const GraphPoint& to, std::vector<PolygonId>& polygons,
                 std::vector<Vector3>& corners) const;
    /// A place of the graph, at the height of the real ground.
    Vector3 OnGround(Vector3 position) const;

    Detour& Native() const { return *_detour; }

private:
    void Outdate(const Cut& cut);
    void BuildTile(const GroundLayer& layer);
    void FindIslands();
    int& IslandOf(PolygonId polygon);

    std::shared_ptr<const BakedGround> _ground;
    std::unique_ptr<Detour> _detour;
    std::vector<std::pair<Handle, Cut>> _cuts;
    std::deque<const GroundLayer*> _outdated;
    std::uint64_t _version;

    std::vector<std::vector<int>> _islands; ///< By tile and polygon.
    std::vector<float> _islandAreas;
    std::uint64_t _islandsVersion = 0;
};

} // namespace Engine
