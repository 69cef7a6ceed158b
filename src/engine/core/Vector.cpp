/*
 * Normalises, measures, limits and moves vectors. Degenerate input gets a fixed answer: very short
 * vectors normalise to zero, and the angle to a zero vector is 0. MoveTowards takes its step from
 * ClampLength, and the SmoothDamp overloads work axis by axis.
 */
#include "engine/core/Vector.h"

namespace Engine {

namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

} // namespace

Vector2 Vector2::Normalized() const
{
    const float length = Length();
    return length > SHORTEST_DIRECTION ? *this / length : Vector2{};
}

Vector3 Vector3::Normalized() const
{
    const float length = Length();
    return length > SHORTEST_DIRECTION ? *this / length : Vector3{};
}

Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::min(a.Z, b.Z)}; }

Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.X, b.X), std::max(a.Y, b.Y), std::max(a.Z, b.Z)}; }

float Angle(Vector3 from, Vector3 to)
{
    if (from.SqrLength() == 0.0f || to.SqrLength() == 0.0f) {
        return 0.0f;
    }
    // Both arguments scale with the two lengths, so the inputs need not be normalised.
    return std::atan2(Cross(from, to).Length(), Dot(from, to)) * RAD_TO_DEG;
}

Vector3 ClampLength(Vector3 vector, float maxLength)
{
    const float length = vector.Length();
    // With a limit of 2.5, (3, 4, 0) has length 5 and is halved to (1.5, 2, 0). The second test
    // prevents a division by zero when the limit is negative.
    return length > maxLength && length > 0.0f ? vector * (maxLength / length) : vector;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance)
{
    // Returning the target itself avoids overshoot and rounding: steps of 3 from 0 to 10 give 3,
    // 6, 9, 10.
    return Distance(current, target) <= maxDistance ? target : current + ClampLength(target - current, maxDistance);
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime)
{
    return {SmoothDamp(current.X, target.X, velocity.X, smoothTime, deltaTime),
            SmoothDamp(current.Y, target.Y, velocity.Y, smoothTime, deltaTime)};
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime)
{
    return {SmoothDamp(current.X, target.X, velocity.X, smoothTime, deltaTime),
            SmoothDamp(current.Y, target.Y, velocity.Y, smoothTime, deltaTime),
            SmoothDamp(current.Z, target.Z, velocity.Z, smoothTime, deltaTime)};
}

} // namespace Engine
