#pragma once

#include "engine/core/Matrix.h"

namespace Engine {

/// An axis-aligned box; empty until it includes a point.
struct Bounds {
    Vector3 Min{INFINITE, INFINITE, INFINITE};
    Vector3 Max{-INFINITE, -INFINITE, -INFINITE};

    static Bounds Around(Vector3 center, Vector3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return Min.X > Max.X; }
    Vector3 Center() const { return (Min + Max) * 0.5f; }
    Vector3 Size() const { return Max - Min; }
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    void Include(Vector3 point);
    void Include(const Bounds& other);
    /// The smallest box round this one after `matrix`.
    Bounds Transformed(const Matrix& matrix) const;
};

} // namespace Engine
