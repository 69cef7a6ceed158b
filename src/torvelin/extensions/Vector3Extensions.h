/*
 * Derives new vectors from arguments taken by value, so the caller's vector stays as it was and
 * the result must be used.
 */
#pragma once

#include "engine/core/Vector.h"

namespace Torvelin {

enum class VectorPlane { XY, XZ };

/// Small operations on a 3-D vector.
namespace Vector3Extensions {

constexpr Engine::Vector3 WithX(Engine::Vector3 v, float x) { return {x, v.Y, v.Z}; }
constexpr Engine::Vector3 WithY(Engine::Vector3 v, float y) { return {v.X, y, v.Z}; }
constexpr Engine::Vector3 WithZ(Engine::Vector3 v, float z) { return {v.X, v.Y, z}; }
// Adding 5 to the X of {1, 2, 3} gives {6, 2, 3}.
constexpr Engine::Vector3 WithAddedX(Engine::Vector3 v, float x) { return WithX(v, v.X + x); }
constexpr Engine::Vector3 WithAddedY(Engine::Vector3 v, float y) { return WithY(v, v.Y + y); }
constexpr Engine::Vector3 WithAddedZ(Engine::Vector3 v, float z) { return WithZ(v, v.Z + z); }
constexpr Engine::Vector3 FromThisTo(Engine::Vector3 v, Engine::Vector3 target) { return target - v; }
/// Zero when the two points coincide.
inline Engine::Vector3 DirectionTo(Engine::Vector3 v, Engine::Vector3 target) { return (target - v).Normalized(); }

// Drops the axis that is not in the plane: {1, 2, 3} becomes {1, 2} for XY and {1, 3} for XZ,
// where Z lands in the second place.
constexpr Engine::Vector2 ToVector2(Engine::Vector3 v, VectorPlane plane)
{
    return {v.X, plane == VectorPlane::XY ? v.Y : v.Z};
}

} // namespace Vector3Extensions

} // namespace Torvelin
