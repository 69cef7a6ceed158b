/*
 * Finds the height of the ground under a point without trying every triangle. The constructor
 * sorts the triangles into a flat grid by their bounds seen from above, and Below tests only those
 * listed in the point's cell.
 */
#include "engine/navigation/GroundHeights.h"

namespace Engine {

namespace {

constexpr float CELL_SIZE = 2.0f;
/// Keeps a point on the seam of two triangles from missing both.
constexpr float SEAM = 1e-4f;

float FlatCross(Vector3 a, Vector3 b) { return a.X * b.Z - a.Z * b.X; }

} // namespace

GroundHeights::GroundHeights(std::span<const Vector3> corners)
{
    if (corners.empty()) {
        return;
    }
    for (const Vector3 corner : corners) {
        _bounds.Include(corner);
    }
    // One more than the last index, so that a point on the far edge has a cell too: a ground 4
    // wide gets columns 0 to 2.
    _columns = Column(_bounds.Max.X) + 1;
    _cells.resize(_columns * (Row(_bounds.Max.Z) + 1));

    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vector3 low = Min(corners[i], Min(corners[i + 1], corners[i + 2]));
        const Vector3 high = Max(corners[i], Max(corners[i + 1], corners[i + 2]));
        for (int row = Row(low.Z); row <= Row(high.Z); ++row) {
            for (int column = Column(low.X); column <= Column(high.X); ++column) {
                // The index that the triangle gets when it is pushed below.
                _cells[row * _columns + column].push_back(static_cast<int>(_triangles.size()));
            }
        }
        const Vector3 first = corners[i + 1] - corners[i];
        const Vector3 second = corners[i + 2] - corners[i];
        // An upright triangle has no area from above and would divide by zero here.
        _triangles.push_back({corners[i], first, second, 1.0f / FlatCross(first, second)});
    }
}

std::optional<float> GroundHeights::Below(Vector3 point) const
{
    // The lowest height stands in for the point's own, so only X and Z decide.
    if (!_bounds.Contains({point.X, _bounds.Min.Y, point.Z})) {
        return std::nullopt;
    }
    std::optional<float> highest;
    for (const int index : _cells[Row(point.Z) * _columns + Column(point.X)]) {
        const Triangle& triangle = _triangles[index];
        const Vector3 offset = point - triangle.Origin;
        // The shares of the two edges that lead from the origin to the point. The area keeps its
        // sign, so either winding gives the same shares.
        const float u = FlatCross(offset, triangle.Second) * triangle.InverseArea;
        const float v = FlatCross(triangle.First, offset) * triangle.InverseArea;
        const float height = triangle.Origin.Y + triangle.First.Y * u + triangle.Second.Y * v;
        if (u >= -SEAM && v >= -SEAM && u + v <= 1.0f + SEAM && height <= point.Y) {
            highest = std::max(highest.value_or(height), height);
        }
    }
    return highest;
}

int GroundHeights::Column(float x) const { return static_cast<int>((x - _bounds.Min.X) / CELL_SIZE); }

int GroundHeights::Row(float z) const { return static_cast<int>((z - _bounds.Min.Z) / CELL_SIZE); }

} // namespace Engine
