#include "content/battle/world/GroundMesh.h"

#include "content/battle/world/ArenaSkin.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"

#include <algorithm>

using namespace Engine;

namespace Content {

namespace {

/// The floor is laid in square blocks: painted ones of a cell to a unit, and plain ones of two triangles.
constexpr int BLOCK = 8;
constexpr float PAINTED_MARGIN = 9.0f; ///< Past the edge.
constexpr float PLAIN_MARGIN = 48.0f;
/// How many vertices back the floor looks for one to share: about a block's row.
constexpr std::size_t SHARING_REACH = 64;

constexpr float RIM_WIDTH = 0.32f;
constexpr float TRAIL_SWAY = 1.1f;
constexpr float TRAIL_SWAY_SIZE = 6.0f;
constexpr float SHADING_SIZE = 5.0f;
constexpr float SHADING_DEPTH = 0.04f;
constexpr float FINE_NOISE_SHARE = 0.25f;
constexpr float FINE_NOISE_SCALE = 2.7f;

/// Smooth, 0..1, and the same on every run.
float ValueNoise(Vector3 point, int seed)
{
    const int x = FloorToInt(point.X);
    const int z = FloorToInt(point.Z);
    const auto at = [&](int right, int up) {
        const auto word = [](int value) { return static_cast<std::uint64_t>(static_cast<std::uint16_t>(value)); };
        return RandomGenerator(word(x + right) | word(z + up) << 16U | word(seed) << 32U).Value();
    };
    const auto ease = [](float t) { return t * t * (3 - 2 * t); };
    const float across = ease(point.X - static_cast<float>(x));
    return Lerp(Lerp(at(0, 0), at(1, 0), across), Lerp(at(0, 1), at(1, 1), across),
                ease(point.Z - static_cast<float>(z)));
}

/// Two layers of noise with blotches about `size` apart, turned so that the grid does not show.
float Blotches(Vector3 point, float size, int seed)
{
    const Vector3 turned = Vector3{point.X * 0.8f + point.Z * 0.6f, 0, point.Z * 0.8f - point.X * 0.6f} / size;
    return Lerp(ValueNoise(turned, seed), ValueNoise(point * (FINE_NOISE_SCALE / size), ~seed), FINE_NOISE_SHARE);
}

/// Cuts the floor along the outlines of trails and patches, so that they have crisp edges and no pixel is drawn twice.
class FloorPainter {
public:
    FloorPainter(const ArenaLayout& layout, const ArenaSkin& skin) : _layout(layout), _skin(skin) {}

    /// `cells` by `cells` squares, `BLOCK` units across.
    void AddBlock(Vector3 origin, int cells)
    {
        const float cell = static_cast<float>(BLOCK) / static_cast<float>(cells);
        std::vector<Corner> grid;
        for (int z = 0; z <= cells; ++z) {
            for (int x = 0; x <= cells; ++x) {
                grid.push_back(Sample(origin + Vector3(static_cast<float>(x), 0, static_cast<float>(z)) * cell));
            }
        }
        for (int z = 0; z < cells; ++z) {
            for (int x = 0; x < cells; ++x) {
                const int near = z * (cells + 1) + x;
                const int far = near + cells + 1;
                Paint({grid[near], grid[far], grid[far + 1]});
                Paint({grid[near], grid[far + 1], grid[near + 1]});
            }
        }
    }

    Mesh TakeMesh() { return std::move(_mesh); }

private:
    struct Corner {
        Vector3 Position;
        float Shading = 0.0f;
        /// Roughly the units to the trails' outline, then to each patch's; negative inside.
        std::array<float, ArenaSkin::MAX_PATCHES + 1> Distances{};
    };

    using Polygon = std::vector<Corner>;

    Corner Sample(Vector3 point) const
    {
        // Everything fades out before the plain blocks begin.
        const float outside = InverseLerp(PAINTED_MARGIN / 2, PAINTED_MARGIN, point.Length() - _layout.Radius);
        Corner corner{point, Lerp(Blotches(point, SHADING_SIZE, 0), 0.5f, outside)};

        const Vector3 sway{Blotches(point, TRAIL_SWAY_SIZE, 1) - 0.5f, 0, Blotches(point, TRAIL_SWAY_SIZE, 2) - 0.5f};
        corner.Distances[0] = std::min(_layout.DistanceToTrail(point + sway * (2 * TRAIL_SWAY)), _layout.Radius);
        for (std::size_t i = 0; i < _skin.Patches.size(); ++i) {
            const GroundPatch& patch = _skin.Patches[i];
            const float noise = Blotches(point, patch.Size, static_cast<int>(i) + 3);
            corner.Distances[i + 1] = (noise - patch.Amount + outside * 2) * patch.Size;
        }
        return corner;
    }

    void Paint(Polygon rest)
    {
        for (std::size_t layer = 0; layer <= _skin.Patches.size(); ++layer) {
            const RimmedColor& colors = layer == 0 ? _skin.TrailColors : _skin.Patches[layer - 1].Colors;
            for (const auto& [level, color] : {std::pair(0.0f, colors.Fill), std::pair(RIM_WIDTH, colors.Rim)}) {
                Emit(CutOff(rest, layer, level), Shaded(color, 1 - SHADING_DEPTH), color);
            }
        }
        Emit(rest, _skin.GroundDark, _skin.GroundLight);
    }

    /// Takes the part of `polygon` in which that distance is below `level` out of it.
    static Polygon CutOff(Polygon& polygon, std::size_t layer, float level)
    {
        const auto isInside = [=](const Corner& corner) { return corner.Distances[layer] < level; };
        if (std::ranges::none_of(polygon, isInside)) {
            return {};
        }
        Polygon inside;
        Polygon outside;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Corner& from = polygon[i];
            const Corner& to = polygon[(i + 1) % polygon.size()];
            (isInside(from) ? inside : outside).push_back(from);
            if (isInside(from) != isInside(to)) {
                inside.push_back(Between(from, to, InverseLerp(from.Distances[layer], to.Distances[layer], level)));
                outside.push_back(inside.back());
            }
        }
        polygon = std::move(outside);
        return inside;
    }

    static Corner Between(const Corner& from, const Corner& to, float t)
    {
        Corner corner{Lerp(from.Position, to.Position, t), Lerp(from.Shading, to.Shading, t)};
        std::ranges::transform(from.Distances, to.Distances, corner.Distances.begin(),
                               [t](float a, float b) { return Lerp(a, b, t); });
        return corner;
    }

    void Emit(const Polygon& polygon, Color dark, Color light)
    {
        std::uint32_t first = 0;
        std::uint32_t previous = 0;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const std::uint32_t index = VertexAt(polygon[i].Position, Lerp(dark, light, polygon[i].Shading));
            if (i == 0) {
                first = index;
            } else if (i >= 2) {
                _mesh.AddTriangle(first, previous, index);
            }
            previous = index;
        }
    }

    /// Neighbours of one colour share their corners.
    std::uint32_t VertexAt(Vector3 position, Color color)
    {
        const std::size_t count = _mesh.Positions.size();
        for (std::size_t i = count; i-- > count - std::min(count, SHARING_REACH);) {
            if (_mesh.Positions[i] == position && _mesh.Colors[i] == color) {
                return static_cast<std::uint32_t>(i);
            }
        }
        return _mesh.AddVertex(position, Vector3::Up(), color);
    }

    const ArenaLayout& _layout;
    const ArenaSkin& _skin;
    Mesh _mesh;
};

} // namespace

Mesh BuildFloorMesh(const ArenaLayout& layout, const ArenaSkin& skin)
{
    FloorPainter painter(layout, skin);
    const int blocks = CeilToInt((layout.Radius + PLAIN_MARGIN) / BLOCK);
    for (int z = -blocks; z < blocks; ++z) {
        for (int x = -blocks; x < blocks; ++x) {
            const Vector3 origin = Vector3(static_cast<float>(x), 0, static_cast<float>(z)) * BLOCK;
            const Vector3 nearest = Max(origin, Min(origin + Vector3(BLOCK, 0, BLOCK), {}));
            painter.AddBlock(origin, nearest.Length() < layout.Radius + PAINTED_MARGIN ? BLOCK : 1);
        }
    }
    return painter.TakeMesh();
}

} // namespace Content
