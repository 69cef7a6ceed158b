/*
 * Turns baked layers into Detour polygons, one tile a layer, and answers queries on them. SetCut
 * only marks the layers it touches as outdated; BuildTiles later rebuilds those from the untouched
 * ground and the cuts that reach them. Each tile taken off that queue gives the mesh a new
 * version, which tells holders of polygon ids that theirs are stale and makes Nearest recount the
 * islands before it searches.
 */
#include "engine/navigation/NavigationMesh.h"

#include "engine/core/Log.h"
#include "engine/navigation/Detour.inl"
#include "engine/navigation/NavigationRegistry.h"

#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

namespace Engine {

namespace {

// Both the room that Detour sets aside for a tile and the limit that BuildTile checks against.
constexpr int MAX_TILE_POLYGONS = 256;
constexpr int MAX_SEARCH_NODES = 8192;
constexpr float OUTLINE_ERROR = 1.0f; ///< In cells.
// Detour's filter turns down a polygon that shares no flag with it, so one without flags could not
// be walked on.
constexpr unsigned short WALKABLE_FLAG = 1;
constexpr float FIRST_SEARCH_REACH = 0.5f;
constexpr float MIN_ISLAND_AREA = 2.0f;
constexpr int NO_ISLAND = -1;

// Counted across all meshes, so that a mesh which replaces another does not repeat its version,
// and a corridor from the old one fails IsOn.
std::uint64_t NextVersion() { return ++NavigationRegistry::Instance().LastGraphVersion; }

Vector3 VertexOf(const dtMeshTile& tile, const dtPoly& polygon, int corner)
{
    const float* vertex = &tile.verts[polygon.verts[corner] * 3];
    return {vertex[0], vertex[1], vertex[2]};
}

// Adds up the fan of triangles around the first corner, which works because Detour's polygons are
// convex. A flat quad of 2 by 3 gives 3 + 3 = 6.
float AreaOf(const dtMeshTile& tile, const dtPoly& polygon)
{
    const Vector3 hub = VertexOf(tile, polygon, 0);
    float area = 0.0f;
    for (int corner = 2; corner < polygon.vertCount; ++corner) {
        area += Cross(VertexOf(tile, polygon, corner - 1) - hub, VertexOf(tile, polygon, corner) - hub).Length() * 0.5f;
    }
    return area;
}

// Takes away the cells whose centers lie in the cut. Cells run along X first: cell 70 of a layer
// 32 wide is column 6 of row 2, with its center 6.5 and 2.5 cells from the corner.
void Carve(const Cut& cut, const NavigationSettings& settings, GroundLayer& layer)
{
    // The upper half of a cell's connections marks the sides on which it leads out of the layer.
    constexpr int FIRST_EXIT_BIT = 4;
    // In Detour's order of directions, since the index picks the bit: side 2, towards +X, is 1 <<
    // 6 = 64.
    constexpr Vector3 SIDES[] = {{-1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}};

    for (int cell = 0; cell < std::ssize(layer.Areas); ++cell) {
        const Vector3 center = layer.Box.Min + Vector3((cell % GroundLayer::CELLS + 0.5f) * settings.CellSize,
                                                       layer.Heights[cell] * settings.CellHeight,
                                                       (cell / GroundLayer::CELLS + 0.5f) * settings.CellSize);
        if (cut.Contains(center)) {
            layer.Areas[cell] = DT_TILECACHE_NULL_AREA;
        }
        // An exit into the cut must become a wall: Detour stalls or leaps at an edge that is only partly open.
        for (int side = 0; side < std::ssize(SIDES); ++side) {
            const int exit = 1 << (FIRST_EXIT_BIT + side);
            // The neighbor belongs to another layer, so its center is worked out from this cell,
            // at this cell's height.
            if ((layer.Connections[cell] & exit) != 0 && cut.Contains(center + SIDES[side] * settings.CellSize)) {
                layer.Connections[cell] &= ~exit;
            }
        }
    }
}

/// Hands each polygon of a search to a callable.
template <class Visitor>
class PolygonVisitor final : public dtPolyQuery {
public:
    explicit PolygonVisitor(Visitor visit) : _visit(visit) {}

private:
    void process(const dtMeshTile* /*tile*/, dtPoly** /*polygons*/, dtPolyRef* ids, int count) override
    {
        // Detour delivers in batches, and for_each copies the callable each time, so whatever it
        // gathers has to be held by reference.
        std::for_each(ids, ids + count, _visit);
    }

    Visitor _visit;
};

} // namespace

// Leaves every layer outdated and the mesh without polygons until BuildTiles runs. The queue
// points into the ground's layers, which stay put because the mesh shares ownership of a ground
// that is const.
NavigationMesh::NavigationMesh(std::shared_ptr<const BakedGround> ground)
    : _ground(std::move(ground)), _detour(std::make_unique<Detour>()), _version(NextVersion())
{
    const Vector3 origin = _ground->Layers.empty() ? Vector3() : _ground->Box.Min;
    const dtNavMeshParams layout{{origin.X, origin.Y, origin.Z},
                                 _ground->TileSize(),
                                 _ground->TileSize(),
                                 static_cast<int>(_ground->Layers.size()) + 1,
                                 MAX_TILE_POLYGONS};
    // Detour packs the tile, the polygon and a counter into one id, and refuses a layout that
    // leaves too few bits for the counter.
    if (dtStatusFailed(_detour->Polygons.init(&layout)) ||
        dtStatusFailed(_detour->Query.init(&_detour->Polygons, MAX_SEARCH_NODES))) {
        throw std::runtime_error("The navigation graph has too many tiles");
    }
    for (const GroundLayer& layer : _ground->Layers) {
        _outdated.push_back(&layer);
    }
}

NavigationMesh::~NavigationMesh() = default;

// Adds, replaces or, without a cut, removes what a cutter takes away. Both the old and the new
// place are outdated, so that ground a cutter has left comes back.
void NavigationMesh::SetCut(Handle cutter, const std::optional<Cut>& cut)
{
    const auto old = std::ranges::find(_cuts, cutter, &std::pair<Handle, Cut>::first);
    if (old != _cuts.end()) {
        // A cutter that only shakes is not worth new polygons.
        if (cut && cut->Resembles(old->second, Settings().CellSize)) {
            return;
        }
        Outdate(old->second);
        _cuts.erase(old);
    }
    if (cut) {
        Outdate(*cut);
        _cuts.emplace_back(cutter, *cut);
    }
}

void NavigationMesh::Outdate(const Cut& cut)
{
    // One cell more, because Carve also closes exits towards cells just outside the layer.
    // BuildTile uses the same margin.
    const Bounds region = cut.WorldBounds(Settings().CellSize);
    for (const GroundLayer& layer : _ground->Layers) {
        // A layer that is already waiting will be built with the newest cuts, so it is not queued
        // twice.
        if (layer.Box.Intersects(region) && std::ranges::find(_outdated, &layer) == _outdated.end()) {
            _outdated.push_back(&layer);
        }
    }
}

// Builds up to `limit` tiles, the longest waiting first. With nothing outdated the version stays,
// and so do paths and islands.
void NavigationMesh::BuildTiles(int limit)
{
    for (int built = 0; built < limit && !_outdated.empty(); ++built) {
        BuildTile(*_outdated.front());
        _outdated.pop_front();
        _version = NextVersion();
    }
}

void NavigationMesh::BuildTile(const GroundLayer& layer)
{
    const NavigationSettings& settings = Settings();
    // A fresh copy each time: the baked layer stays whole, so a removed cut leaves no trace.
    GroundLayer carved = layer;
    for (const auto& [cutter, cut] : _cuts) {
        if (layer.Box.Intersects(cut.WorldBounds(settings.CellSize))) {
            Carve(cut, settings, carved);
        }
    }

    dtTileCacheLayerHeader header{.width = GroundLayer::CELLS, .height = GroundLayer::CELLS};
    std::vector<std::uint8_t> regions(carved.Areas.size());
    dtTileCacheLayer cells{&header,       0, carved.Heights.data(), carved.Areas.data(), carved.Connections.data(),
                           regions.data()};
    // Declared before the outlines and the mesh, because their deleters still use it when they are
    // destroyed in reverse order.
    dtTileCacheAlloc memory;
    const auto freeOutlines = [&memory](dtTileCacheContourSet* set) { dtFreeTileCacheContourSet(&memory, set); };
    const auto freeMesh = [&memory](dtTileCachePolyMesh* mesh) { dtFreeTileCachePolyMesh(&memory, mesh); };
    const std::unique_ptr<dtTileCacheContourSet, decltype(freeOutlines)> outlines(dtAllocTileCacheContourSet(&memory),
                                                                                  freeOutlines);
    const std::unique_ptr<dtTileCachePolyMesh, decltype(freeMesh)> mesh(dtAllocTileCachePolyMesh(&memory), freeMesh);
    const int climb = _ground->ClimbInCells();
    // Each step feeds on the one before, and the first failure ends the chain. The old tile is
    // still in place then, so it keeps its polygons.
    if (dtStatusFailed(dtBuildTileCacheRegions(&memory, cells, climb)) ||
        dtStatusFailed(dtBuildTileCacheContours(&memory, cells, climb, OUTLINE_ERROR, *outlines)) ||
        dtStatusFailed(dtBuildTileCachePolyMesh(&memory, *outlines, *mesh)) || mesh->npolys > MAX_TILE_POLYGONS) {
        Log::Error("A tile of the navigation graph is too intricate to build");
        return;
    }

    dtNavMesh& polygons = _detour->Polygons;
    // Detour does not add a tile where one already stands. On the first build there is none, and
    // the call does nothing.
    polygons.removeTile(polygons.getTileRefAt(layer.Column, layer.Row, layer.Storey), nullptr, nullptr);
    std::fill_n(mesh->flags, mesh->npolys, WALKABLE_FLAG);
    dtNavMeshCreateParams tile{
        .verts = mesh->verts,
        .vertCount = mesh->nverts,
        .polys = mesh->polys,
        .polyFlags = mesh->flags,
        .polyAreas = mesh->areas,
        .polyCount = mesh->npolys,
        .nvp = DT_VERTS_PER_POLYGON,
        .tileX = layer.Column,
        .tileY = layer.Row,
        .tileLayer = layer.Storey,
        .bmin = {layer.Box.Min.X, layer.Box.Min.Y, layer.Box.Min.Z},
        .bmax = {layer.Box.Max.X, layer.Box.Max.Y, layer.Box.Max.Z},
        .walkableHeight = settings.AgentHeight,
        .walkableRadius = settings.AgentRadius,
        .walkableClimb = settings.MaxClimb,
        .cs = settings.CellSize,
        .ch = settings.CellHeight,
    };
    unsigned char* data = nullptr;
    int size = 0;
    // A tile that is cut away whole gives no data.
    if (dtCreateNavMeshData(&tile, &data, &size) &&
        dtStatusFailed(polygons.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
    }
}

// Valid only for polygons of the version that FindIslands last counted.
int& NavigationMesh::IslandOf(PolygonId polygon)
{
    return _islands[_detour->Polygons.decodePolyIdTile(polygon)][_detour->Polygons.decodePolyIdPoly(polygon)];
}

// Numbers the groups of polygons that are linked with each other and sums the area of each group.
// An island's number is its index in _islandAreas.
void NavigationMesh::FindIslands()
{
    const dtNavMesh& polygons = _detour->Polygons;
    _islandsVersion = _version;
    _islandAreas.clear();
    _islands.resize(polygons.getMaxTiles());
    for (int i = 0; i < polygons.getMaxTiles(); ++i) {
        // A free slot has no header and gets an empty list.
        const dtMeshHeader* header = polygons.getTile(i)->header;
        _islands[i].assign(header != nullptr ? header->polyCount : 0, NO_ISLAND);
    }

    std::vector<PolygonId> open;
    const auto claim = [&](PolygonId id) {
        if (IslandOf(id) == NO_ISLAND) {
            // Marked when it is queued, not when it is taken out, so no polygon is queued or
            // measured twice.
            IslandOf(id) = static_cast<int>(_islandAreas.size());
            open.push_back(id);
        }
    };
    const auto flood = [&] {
        float area = 0.0f;
        while (!open.empty()) {
            const dtMeshTile* tile = nullptr;
            const dtPoly* polygon = nullptr;
            polygons.getTileAndPolyByRefUnsafe(open.back(), &tile, &polygon);
            open.pop_back();
            area += AreaOf(*tile, *polygon);
            for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
                claim(tile->links[link].ref);
            }
        }
        // Only now, since claim takes the size of this list as the number of the current island;
        // adding it sooner would split the island in two.
        _islandAreas.push_back(area);
    };
    for (int i = 0; i < polygons.getMaxTiles(); ++i) {
        for (PolygonId index = 0; index < _islands[i].size(); ++index) {
            if (_islands[i][index] == NO_ISLAND) {
                // The base is the id of the tile's polygon 0, so the index fits into its low bits.
                claim(polygons.getPolyRefBase(polygons.getTile(i)) | index);
                flood();
            }
        }
    }
}

// Finds the accepted place closest to a point by searching ever larger boxes. Gives nothing for an
// empty ground, a point that is not finite, or when `accepts` turns everything down.
std::optional<GraphPoint> NavigationMesh::Nearest(Vector3 point, const PointFilter& accepts)
{
    if (_ground->Layers.empty() || !point.IsFinite()) {
        return std::nullopt;
    }
    if (_islandsVersion != _version) {
        FindIslands();
    }
    // From far enough outside only the direction matters.
    const float span = _ground->Box.Size().Length();
    const Vector3 fromCenter = point - _ground->Box.Center();
    const float farthestAxis = std::max({std::abs(fromCenter.X), std::abs(fromCenter.Y), std::abs(fromCenter.Z)});
    if (farthestAxis > span) {
        // Pulled in along its direction until its largest axis equals the span: with a span of
        // 100, an offset of 1000 shrinks to 100. The search below can then cover the whole ground
        // before it gives up.
        point = _ground->Box.Center() + fromCenter * (span / farthestAxis);
    }

    std::optional<GraphPoint> nearest;
    float distance = INFINITE;
    PolygonVisitor visitor([&](PolygonId id) {
        GraphPoint place{.Polygon = id, .Island = IslandOf(id)};
        _detour->Query.closestPointOnPoly(id, &point.X, &place.Position.X, nullptr);
        // The distance comes first, so `accepts` is asked only about places that would be an
        // improvement.
        if (Distance(place.Position, point) < distance && (!accepts || accepts(place))) {
            nearest = place;
            distance = Distance(place.Position, point);
        }
    });
    // A place found farther off than the reach may have a nearer rival outside the box, so the
    // next box reaches just that far. With a reach of 0.5 and a find at 0.8, the next reach is
    // 0.8, not 1.5, and settles it.
    for (float reach = FIRST_SEARCH_REACH;; reach = std::min(reach * 3.0f, distance)) {
        const Vector3 halfExtents(reach, reach, reach);
        _detour->Query.queryPolygons(&point.X, &halfExtents.X, &_detour->Filter, &visitor);
        if (distance <= reach || reach > span * 2.0f) {
            return nearest;
        }
    }
}

// Prefers a place that is not above the agent's middle and lies on an island of some size, so that
// a table top or a sliver does not win by being near. If there is none, the nearest place of any
// kind will do.
std::optional<GraphPoint> NavigationMesh::Footing(Vector3 position)
{
    const float highest = position.Y + Settings().AgentHeight * 0.5f;
    const std::optional<GraphPoint> sound = Nearest(position, [this, highest](const GraphPoint& place) {
        // Nearest has brought the islands up to date before it calls this.
        return place.Position.Y <= highest && _islandAreas[place.Island] >= MIN_ISLAND_AREA;
    });
    return sound ? sound : Nearest(position);
}

// Fills in the polygons and corners between two places; neither list comes back empty. If the
// target can't be reached, Detour leads to the polygon nearest to it, so the last polygon may not
// be the target's.
void NavigationMesh::Connect(const GraphPoint& from, const GraphPoint& to, std::vector<PolygonId>& polygons,
                             std::vector<Vector3>& corners) const
{
    const dtNavMeshQuery& query = _detour->Query;
    const float* start = &from.Position.X;
    const float* end = &to.Position.X;
    PolygonId ids[MAX_PATH_POLYGONS];
    int count = 0;

    // The straight line is cheaper to try than a search, and straighter than what that finds.
    float clearShare = 0.0f;
    query.raycast(from.Polygon, start, end, &_detour->Filter, &clearShare, nullptr, ids, &count, MAX_PATH_POLYGONS);
    // The ray lists the polygons it crosses, and ending in the target's means that no wall stopped
    // it.
    if (count > 0 && ids[count - 1] == to.Polygon) {
        polygons.assign(ids, ids + count);
        corners = {from.Position, to.Position};
        return;
    }
    query.findPath(from.Polygon, to.Polygon, start, end, &_detour->Filter, ids, &count, MAX_PATH_POLYGONS);
    polygons.assign(ids, ids + count);
    // Detour writes into the vector directly, so it needs its full size first and is cut down to
    // the real count afterwards.
    corners.resize(MAX_PATH_CORNERS);
    int cornerCount = 0;
    query.findStraightPath(start, end, ids, count, &corners.front().X, nullptr, nullptr, &cornerCount,
                           MAX_PATH_CORNERS);
    corners.resize(cornerCount);
    // Without a way the agent stays where it is.
    if (corners.empty()) {
        polygons = {from.Polygon};
        corners = {from.Position};
    }
}

// Moves a place on the polygons to the exact ground, if that lies within half an agent's height.
// For agents 2 high and a place at 5, the look starts at 6: ground at 5.3 is taken, while ground
// at 3.5 is too far down and the place stays at 5.
Vector3 NavigationMesh::OnGround(Vector3 position) const
{
    const float headroom = Settings().AgentHeight * 0.5f;
    const float height = _ground->Heights.Below(position + Vector3::Up() * headroom).value_or(position.Y);
    return {position.X, height >= position.Y - headroom ? height : position.Y, position.Z};
}

} // namespace Engine
