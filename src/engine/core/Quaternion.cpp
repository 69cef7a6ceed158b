/*
 * Builds rotations from angles, axes and directions, reads them back as angles, and blends between
 * them. Angles are degrees outside and radians inside. The builders lean on one another in awkward
 * cases: LookRotation falls back to FromTo, and FromTo to AngleAxis. RotateTowards measures with
 * Angle, then takes a share of the way with Slerp.
 */
#include "engine/core/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

namespace {

glm::vec3 ToGlm(Vector3 v) { return {v.X, v.Y, v.Z}; }
// The constructor is given w first, although Quaternion stores it last.
glm::quat ToGlm(const Quaternion& q) { return {q.W, q.X, q.Y, q.Z}; }
Quaternion FromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

Vector3 AnyPerpendicular(Vector3 direction)
{
    // Near the vertical, a cross product with up would shrink towards zero, so forward takes its
    // place.
    return Cross(std::abs(direction.Y) < 0.9f ? Vector3::Up() : Vector3::Forward(), direction).Normalized();
}

} // namespace

Quaternion Quaternion::Euler(Vector3 angles)
{
    const Vector3 half = angles * (0.5f * DEG_TO_RAD);
    const Quaternion pitch{std::sin(half.X), 0, 0, std::cos(half.X)};
    const Quaternion yaw{0, std::sin(half.Y), 0, std::cos(half.Y)};
    const Quaternion roll{0, 0, std::sin(half.Z), std::cos(half.Z)};
    return yaw * pitch * roll;
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis)
{
    const Vector3 unit = axis.Normalized();
    return unit == Vector3::Zero() ? Identity() : FromGlm(glm::angleAxis(angle * DEG_TO_RAD, ToGlm(unit)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 z = forward.Normalized();
    // An infinite input comes out of Normalized with NaN components, which the test against zero
    // would let through.
    if (z == Vector3::Zero() || !z.IsFinite()) {
        return Identity();
    }
    const Vector3 x = Cross(up, z).Normalized();
    // Zero here means that up is parallel to the view or is itself zero, so it cannot settle the
    // roll.
    if (x == Vector3::Zero()) {
        return FromTo(Vector3::Forward(), z);
    }
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(x), ToGlm(Cross(z, x)), ToGlm(z))));
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to)
{
    const Vector3 start = from.Normalized();
    const Vector3 end = to.Normalized();
    const float cosine = Dot(start, end);
    // For opposite directions both the cross product and 1 + cosine vanish, leaving no axis; a
    // half turn about any perpendicular does the job.
    if (cosine < -0.999999f) {
        return AngleAxis(180.0f, AnyPerpendicular(start));
    }
    const Vector3 axis = Cross(start, end);
    // Adding 1 to the cosine halves the angle: at 90 degrees the axis part and W are both 1, and
    // normalising makes them 0.707. A zero input gives the identity.
    return Quaternion{axis.X, axis.Y, axis.Z, 1.0f + cosine}.Normalized();
}

Vector3 Quaternion::EulerAngles() const
{
    const Vector3 right = *this * Vector3::Right();
    const Vector3 up = *this * Vector3::Up();
    const Vector3 forward = *this * Vector3::Forward();
    const float level = forward.Flat().Length();
    // Looking straight up or down, yaw and roll are the same turn: all of it is given to the yaw.
    const bool isVertical = level < 1e-4f;
    // The level part is not negative, so pitch stays within 90 degrees of the horizon: Euler(120,
    // 0, 0) reads back as about (60, 180, 180), the same rotation.
    const float pitch = std::atan2(-forward.Y, level);
    const float yaw = isVertical ? std::atan2(-right.Z, right.X) : std::atan2(forward.X, forward.Z);
    const float roll = isVertical ? 0.0f : std::atan2(right.Y, up.Y);
    const auto toDegrees = [](float radians) { return std::fmod(radians * RAD_TO_DEG + 360.0f, 360.0f); };
    return {toDegrees(pitch), toDegrees(yaw), toDegrees(roll)};
}

Quaternion Quaternion::Normalized() const { return FromGlm(glm::normalize(ToGlm(*this))); }

float Angle(const Quaternion& from, const Quaternion& to)
{
    const Quaternion turn = from.Inverse() * to;
    // A quaternion and its negation are the same rotation; dropping the sign of W keeps the result
    // at 180 or less.
    return 2.0f * std::atan2(Vector3(turn.X, turn.Y, turn.Z).Length(), std::abs(turn.W)) * RAD_TO_DEG;
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t)
{
    return FromGlm(glm::normalize(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))));
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t)
{
    const glm::quat start = ToGlm(from);
    const glm::quat end = ToGlm(to);
    const float share = Clamp01(t);
    // When the dot product is negative, the end is negated so that the blend takes the shorter
    // way.
    return FromGlm(glm::normalize(start * (1.0f - share) + end * (glm::dot(start, end) < 0.0f ? -share : share)));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees)
{
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

} // namespace Engine
