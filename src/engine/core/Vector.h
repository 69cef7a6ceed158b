/*
 * Supplies value types for planar and spatial arithmetic, and the functions that combine them.
 * Length is derived from SqrLength and the compound assignments from the plain operators, so a
 * change to one formula carries through. Directions are not kept at unit length: code that needs
 * that calls Normalized first and handles its zero result.
 */
#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A point or direction on the screen or in a plane; y points up.
struct Vector2 {
    float X = 0.0f;
    float Y = 0.0f;

    // Saves the square root when lengths are just compared, as long as the other side is squared
    // too: (3, 4) gives 25 here and 5 from Length.
    constexpr float SqrLength() const { return X * X + Y * Y; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero when the length is 1e-5 or less.
    Vector2 Normalized() const;

    constexpr bool operator==(const Vector2&) const = default;
    constexpr Vector2 operator-() const { return {-X, -Y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vector2 operator*(float factor) const { return {X * factor, Y * factor}; }
    // The divisor is not checked; zero gives infinities or NaN.
    constexpr Vector2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    // The operand is taken by value, so adding a vector to itself works.
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
};

/// A point or direction in left-handed space: x right, y up, z forward.
struct Vector3 {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    // Constructors, so that a braced pair is always a Vector2 and a braced triple a Vector3.
    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : X(x), Y(y), Z(z) {}

    // Also the mark of a missing direction: Normalized returns exactly this, so callers can test
    // for it with ==.
    static constexpr Vector3 Zero() { return {}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }

    constexpr float SqrLength() const { return X * X + Y * Y + Z * Z; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero when the length is 1e-5 or less.
    Vector3 Normalized() const;
    /// The same vector at height 0.
    constexpr Vector3 Flat() const { return {X, 0, Z}; }
    // False as soon as one component is infinite or NaN. Equality cannot find a NaN, since it
    // compares unequal even to itself.
    bool IsFinite() const { return std::isfinite(X) && std::isfinite(Y) && std::isfinite(Z); }

    // Exact, without tolerance: results of different calculations may differ in the last bits.
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector3 operator-() const { return {-X, -Y, -Z}; }
    constexpr Vector3 operator+(Vector3 other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    constexpr Vector3 operator*(float factor) const { return {X * factor, Y * factor, Z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {X / divisor, Y / divisor, Z / divisor}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
};

constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }
constexpr Vector3 operator*(float factor, Vector3 vector) { return vector * factor; }
constexpr float Dot(Vector2 a, Vector2 b) { return a.X * b.X + a.Y * b.Y; }
// For unit vectors this is the cosine of the angle between them: 1 for the same direction, 0 at
// right angles, -1 for opposite ones.
constexpr float Dot(Vector3 a, Vector3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
/// The product axis by axis.
constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.X * b.X, a.Y * b.Y}; }
constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z}; }
inline float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
inline float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }

// Perpendicular to both inputs, and zero when they are parallel. Order matters: Cross(Up, Forward)
// is (1, 0, 0), which is Right, and swapping the two negates it.
constexpr Vector3 Cross(Vector3 a, Vector3 b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

// Works axis by axis, so the result may equal neither input: (1, 5, 0) and (2, 3, 0) give (1, 3,
// 0).
Vector3 Min(Vector3 a, Vector3 b);
Vector3 Max(Vector3 a, Vector3 b);
/// Degrees, 0..180; 0 when either vector is zero.
float Angle(Vector3 from, Vector3 to);
Vector3 ClampLength(Vector3 vector, float maxLength);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
// The velocity is passed by reference, one component per axis; the caller provides its storage.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);

/// A half-line.
struct Ray {
    Vector3 Origin;
    Vector3 Direction = Vector3::Forward();

    // Counts in lengths of Direction, which is not normalised here: with a direction of (0, 0, 2),
    // At(3) lies 6 units from the origin. A negative value gives a point behind it.
    constexpr Vector3 At(float distance) const { return Origin + Direction * distance; }
};

} // namespace Engine
