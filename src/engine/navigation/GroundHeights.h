#pragma once

#include "engine/core/Bounds.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// The exact height of the walkable ground, which the graph's polygons only come near.
class GroundHeights {
public:
    GroundHeights() = default;
    /// Three corners a triangle; none may be upright.
    explicit GroundHeights(std::span<const Vector3> corners);

    /// The highest ground straight below a point.
    std::optional<float> Below(Vector3 point) const;

private:
    struct Triangle {
        Vector3 Origin;
        Vector3 First; ///< The edges that leave the origin.
        Vector3 Second;
        float InverseArea; ///< Of their parallelogram, seen from above.
    };

    int Column(float x) const;
    int Row(float z) const;

    Bounds _bounds;
    int _columns = 0;
    std::vector<Triangle> _triangles;
    std::vector<std::vector<int>> _cells;
};

} // namespace Engine
