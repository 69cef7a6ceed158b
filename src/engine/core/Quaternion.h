#pragma once

#include "engine/core/Vector.h"

namespace Engine {

/// A rotation. Angles are degrees, and a positive yaw turns forward towards right.
struct Quaternion {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float W = 1.0f;

    static constexpr Quaternion Identity() { return {}; }
    /// Applies roll (z), then pitch (x), then yaw (y).
    static Quaternion Euler(Vector3 angles);
    static Quaternion Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }
    static Quaternion AngleAxis(float angle, Vector3 axis);
    /// Turns forward onto `forward`; the identity when that is zero.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    /// The shortest turn from one direction to another.
    static Quaternion FromTo(Vector3 from, Vector3 to);

    /// Pitch, yaw and roll, each in 0..360.
    Vector3 EulerAngles() const;
    constexpr Quaternion Inverse() const { return {-X, -Y, -Z, W}; }
    Quaternion Normalized() const;

    constexpr bool operator==(const Quaternion&) const = default;

    /// `other` first, then this.
    constexpr Quaternion operator*(const Quaternion& other) const
    {
        return {W * other.X + X * other.W + Y * other.Z - Z * other.Y,
                W * other.Y + Y * other.W + Z * other.X - X * other.Z,
                W * other.Z + Z * other.W + X * other.Y - Y * other.X,
                W * other.W - X * other.X - Y * other.Y - Z * other.Z};
    }

    constexpr Vector3 operator*(Vector3 vector) const
    {
        const Vector3 axis{X, Y, Z};
        const Vector3 twice = Cross(axis, vector) * 2.0f;
        return vector + twice * W + Cross(axis, twice);
    }
};

/// Degrees between two rotations, 0..180.
float Angle(const Quaternion& from, const Quaternion& to);
/// The shorter way round at constant speed; `t` is held to 0..1.
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
/// The shorter way round, cheaper than Slerp and not at constant speed; `t` is held to 0..1.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

} // namespace Engine
