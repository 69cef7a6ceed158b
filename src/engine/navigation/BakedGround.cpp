/*
 * Bakes source triangles into tiled layers of walkable ground and keeps the results for reuse.
 * BakedGround::Of drops unusable sources and searches the cache; on a miss a Baker sorts the
 * triangles by slope, lays a grid of tiles over the walkable ones and runs Recast on each tile. A
 * Baker points into the caller's sources and gives its ground away, so it serves for one bake
 * while they live.
 */
#include "engine/navigation/BakedGround.h"

#include "engine/core/Static.h"

#include <Recast.h>

namespace Engine {

namespace {

constexpr float MAX_TILES = 2048.0f;

// Polygons end where the area changes, so keeping slopes apart keeps every polygon close to the ground.
constexpr unsigned char SLOPE_AREA = RC_WALKABLE_AREA - 1;
constexpr unsigned char LEVEL_AREA = RC_WALKABLE_AREA;
constexpr float LEVEL_UPRIGHTNESS = 0.998f;

/// Turns triangles into ground layers, a tile at a time.
class Baker {
public:
    Baker(const NavigationSettings& settings, const std::vector<SourceGeometry>& sources) : _ground{settings}
    {
        const float minUprightness = std::cos(settings.MaxSlope * DEG_TO_RAD);
        for (const SourceGeometry& geometry : sources) {
            Source& source = _sources.emplace_back(&geometry);
            for (std::size_t i = 0; i < geometry.Corners.size(); i += 3) {
                const Vector3* corners = &geometry.Corners[i];
                const float uprightness =
                    std::abs(Cross(corners[1] - corners[0], corners[2] - corners[0]).Normalized().Y);
                // The test against zero keeps vertical faces out even at a MaxSlope of 90, where
                // the rounded cosine can fall just below zero.
                const bool isWalkable = geometry.IsWalkable && uprightness > 0.0f && uprightness >= minUprightness;
                // With a MaxSlope of 45 the limit is about 0.707, so 0.5 gives RC_NULL_AREA, 0.9
                // SLOPE_AREA and 0.999 LEVEL_AREA. Unwalkable triangles stay in the list, since
                // they still block.
                source.Areas.push_back(!isWalkable                       ? RC_NULL_AREA
                                       : uprightness < LEVEL_UPRIGHTNESS ? SLOPE_AREA
                                                                         : LEVEL_AREA);
                for (const Vector3 corner : std::span(corners, 3)) {
                    source.Box.Include(corner);
                    if (isWalkable) {
                        _walkableCorners.push_back(corner);
                        _ground.Box.Include(corner);
                    }
                }
            }
        }
    }

    BakedGround Bake()
    {
        if (_ground.Box.IsEmpty()) {
            return std::move(_ground);
        }
        // Recast clips to the box, so without this headroom an obstacle just above the highest
        // ground would be lost and not block it.
        _ground.Box.Min.Y -= _ground.Settings.AgentHeight;
        _ground.Box.Max.Y += _ground.Settings.AgentHeight * 2.0f;
        const Vector3 tiles = _ground.Box.Size() / _ground.TileSize();
        // Checked before baking starts: 40.1 by 50 tiles round up to 41 * 50 = 2050 and are
        // refused.
        if (std::ceil(tiles.X) * std::ceil(tiles.Z) > MAX_TILES) {
            throw std::invalid_argument("The walkable ground is too large for the navigation graph's cell size");
        }
        for (int row = 0; row < CeilToInt(tiles.Z); ++row) {
            for (int column = 0; column < CeilToInt(tiles.X); ++column) {
                BakeTile(column, row);
            }
        }
        _ground.Heights = GroundHeights(_walkableCorners);
        return std::move(_ground);
    }

private:
    struct Source {
        const SourceGeometry* Geometry;
        std::vector<unsigned char> Areas;
        Bounds Box;
    };

    void BakeTile(int column, int row)
    {
        const NavigationSettings& settings = _ground.Settings;
        const int radius = CeilToInt(settings.AgentRadius / settings.CellSize);
        const int height = CeilToInt(settings.AgentHeight / settings.CellHeight);
        const int climb = _ground.ClimbInCells();
        // The margin takes in geometry of the neighbouring tiles, so that erosion at a tile's edge
        // sees obstacles beyond it. A radius of 0.5 with cells of 0.2 gives 3 cells, a border of 6
        // and 12 more cells a side; rcBuildHeightfieldLayers cuts them off again.
        const int border = radius + 3;
        const int side = GroundLayer::CELLS + border * 2;

        const Vector3 low = _ground.Box.Min + Vector3(column, 0.0f, row) * _ground.TileSize() -
                            Vector3(1.0f, 0.0f, 1.0f) * (border * settings.CellSize);
        const Bounds box{low, low + Vector3(side * settings.CellSize, _ground.Box.Size().Y, side * settings.CellSize)};
        rcHeightfield field;
        rcHeightfield single;
        // Both grids share bounds and cell sizes, because MoveFilled carries a column over by its
        // index.
        for (rcHeightfield* grid : {&field, &single}) {
            rcCreateHeightfield(&_context, *grid, side, side, &box.Min.X, &box.Max.X, settings.CellSize,
                                settings.CellHeight);
        }
        for (const Source& source : _sources) {
            if (!source.Box.Intersects(box)) {
                continue;
            }
            rcRasterizeTriangles(&_context, &source.Geometry->Corners.front().X, source.Areas.data(),
                                 static_cast<int>(source.Areas.size()), source.Geometry->IsFilled ? single : field);
            // Moved at once, so the next filled source starts on an empty grid; two solids left
            // together would have the gap between them filled.
            if (source.Geometry->IsFilled) {
                MoveFilled(single, field);
            }
        }
        // This filter makes low steps walkable, so it must run before the one that rejects spans
        // without headroom, or it could bring some of those back.
        rcFilterLowHangingWalkableObstacles(&_context, climb, field);
        rcFilterWalkableLowHeightSpans(&_context, height, field);

        rcCompactHeightfield surface;
        rcHeightfieldLayerSet storeys;
        if (!rcBuildCompactHeightfield(&_context, height, climb, field, surface) ||
            !rcErodeWalkableArea(&_context, radius, surface) ||
            !rcBuildHeightfieldLayers(&_context, surface, border, height, storeys)) {
            throw std::runtime_error("A tile of the navigation graph is too intricate to bake");
        }
        for (int storey = 0; storey < storeys.nlayers; ++storey) {
            const rcHeightfieldLayer& layer = storeys.layers[storey];
            const int count = layer.width * layer.height;
            _ground.Layers.push_back(
                {column,
                 row,
                 storey,
                 {{layer.bmin[0], layer.bmin[1], layer.bmin[2]}, {layer.bmax[0], layer.bmax[1], layer.bmax[2]}},
                 {layer.heights, layer.heights + count},
                 {layer.areas, layer.areas + count},
                 {layer.cons, layer.cons + count}});
        }
    }

    /// Moves one convex solid over, with each column filled from its underside to its top.
    void MoveFilled(rcHeightfield& single, rcHeightfield& field)
    {
        for (int cell = 0; cell < single.width * single.height; ++cell) {
            const rcSpan* bottom = std::exchange(single.spans[cell], nullptr);
            if (bottom == nullptr) {
                continue;
            }
            const rcSpan* top = bottom;
            while (top->next != nullptr) {
                top = top->next;
            }
            // Spans 2 to 3 and 9 to 10 become one from 2 to 10, with the top's area. The last
            // argument lets the higher area number win where merged tops differ by at most one
            // cell.
            rcAddSpan(&_context, field, cell % single.width, cell / single.width, bottom->smin, top->smax, top->area,
                      1);
        }
    }

    BakedGround _ground;
    std::vector<Source> _sources;
    std::vector<Vector3> _walkableCorners;
    rcContext _context{false};
};

struct CacheEntry {
    std::vector<SourceGeometry> Sources;
    std::shared_ptr<const BakedGround> Ground;
};

Static<std::vector<CacheEntry>> cache;

} // namespace

std::shared_ptr<const BakedGround> BakedGround::Of(const NavigationSettings& settings,
                                                   std::vector<SourceGeometry> sources)
{
    // Written as a negated conjunction so that NaN, which fails these comparisons, is refused too.
    if (!(settings.CellSize > 0.0f && settings.CellHeight > 0.0f && settings.AgentHeight > 0.0f &&
          settings.AgentRadius >= 0.0f && settings.MaxClimb >= 0.0f)) {
        throw std::invalid_argument("The navigation graph's sizes must be positive");
    }
    // One corner that is not finite drops its whole source. This comes before the search, so the
    // cache compares and keeps just the sources that are baked.
    std::erase_if(sources, [](const SourceGeometry& source) {
        return source.Corners.empty() || !std::ranges::all_of(source.Corners, &Vector3::IsFinite);
    });
    for (const CacheEntry& entry : *cache) {
        if (entry.Ground->Settings == settings && entry.Sources == sources) {
            return entry.Ground;
        }
    }
    // The bake must end before the sources move into the cache, and one that throws leaves no
    // entry.
    auto ground = std::make_shared<const BakedGround>(Baker(settings, sources).Bake());
    cache->push_back({std::move(sources), ground});
    return ground;
}

} // namespace Engine
