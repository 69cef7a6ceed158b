#pragma once

#include "engine/core/Bounds.h"

#include <array>
#include <optional>

namespace Engine {

class MeshShape;

/// A piece of collision geometry in world space. All but a Surface are convex: a core, thickened by Radius.
struct Shape {
    enum class Kind { Round, Box, Triangle, Hull, Surface };

    Kind What = Kind::Round;
    Vector3 Center;
    Quaternion Rotation;
    Vector3 HalfExtents; ///< Of a box; a round shape's core reaches HalfExtents.Y to either side.
    float Radius = 0.0f;
    std::array<Vector3, 3> Corners{}; ///< Of a triangle, from Center.
    const MeshShape* Mesh = nullptr;  ///< Of a hull or a surface.

    static Shape Sphere(Vector3 center, float radius);
    static Shape Capsule(Vector3 center, const Quaternion& rotation, float radius, float height);
    static Shape Box(Vector3 center, const Quaternion& rotation, Vector3 halfExtents);

    Bounds WorldBounds() const;
    /// Half of the shape's smallest width.
    float Thickness() const;
    Shape MovedBy(Vector3 offset) const;
};

/// How two shapes lie to each other where they are nearest.
struct Gap {
    float Distance = INFINITE; ///< Negative when they overlap.
    Vector3 Normal;            ///< From the second towards the first; zero when their cores meet.
    Vector3 Point;             ///< On the second.
};

/// Where a moving shape first touches another.
struct Impact {
    float Distance = 0.0f; ///< Travelled until then.
    Vector3 Normal;
};

/// The bounds, `margin` larger on every side.
Bounds Grown(const Bounds& bounds, float margin);
/// Of a surface only the triangles within `reach` count. Two surfaces never meet.
Gap GapBetween(const Shape& first, const Shape& second, float reach);
/// The gap of two convex shapes, with its depth and normal even when their cores meet. Much slower in that case.
Gap PenetrationOf(const Shape& first, const Shape& second);
bool Overlaps(const Shape& first, const Shape& second);
/// Moves a convex shape along a unit direction. A piece of `target` that it overlaps from the start is not hit.
std::optional<Impact> Sweep(const Shape& moving, Vector3 direction, float length, const Shape& target);

} // namespace Engine
