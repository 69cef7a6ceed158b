/*
 * Measures distances and gaps between rounded rectangles on the ground and traces their outlines.
 * A gap with a circle comes straight from the distance to its centre; other pairs are compared
 * through the points of their outlines.
 */
#include "content/battle/world/Footprint.h"

#include <algorithm>
#include <array>

using namespace Engine;

namespace Content {

namespace {

constexpr int CORNER_STEPS = 4;
constexpr float QUARTER_TURN = 90.0f;

float NearestOfOutline(const Footprint& from, const Footprint& to)
{
    float nearest = INFINITE;
    for (const Vector3 point : from.Outline()) {
        nearest = std::min(nearest, to.DistanceTo(point));
    }
    return nearest;
}

} // namespace

Footprint Footprint::Circle(Vector3 center, float radius, float yaw) { return {center, yaw, {radius, radius}, radius}; }

float Footprint::DistanceTo(Vector3 point) const
{
    if (IsCircle()) {
        return (point - Center).Flat().Length() - Rounding;
    }
    const Vector3 local = Rotation().Inverse() * (point - Center);
    const float x = std::abs(local.X) - HalfSize.X + Rounding;
    const float z = std::abs(local.Z) - HalfSize.Y + Rounding;
    // Beyond the inner edges the first part counts, within them the second. For half sizes of 5
    // and 3 with a rounding of 1.4, the local point (6, 0) gives x = 2.4 and z = -1.6, so the
    // distance is 2.4 - 1.4 = 1.
    return Vector2{std::max(x, 0.0f), std::max(z, 0.0f)}.Length() + std::min(std::max(x, z), 0.0f) - Rounding;
}

float Footprint::GapTo(const Footprint& other) const
{
    if (IsCircle()) {
        return other.DistanceTo(Center) - Rounding;
    }
    if (other.IsCircle()) {
        // Swapped, the circle comes first, so this goes no deeper than one more call.
        return other.GapTo(*this);
    }
    // The centres catch two that cross without a corner of either inside the other.
    return std::min({NearestOfOutline(*this, other), NearestOfOutline(other, *this), DistanceTo(other.Center),
                     other.DistanceTo(Center)});
}

std::vector<Vector3> Footprint::Outline(float growth) const
{
    const float x = HalfSize.X - Rounding;
    const float z = HalfSize.Y - Rounding;
    // Their order has to match the angles below: the first corner's arc runs from z round to x.
    const std::array<Vector3, 4> corners{{{x, 0, z}, {x, 0, -z}, {-x, 0, -z}, {-x, 0, z}}};

    std::vector<Vector3> points;
    float firstAngle = 0.0f;
    for (const Vector3 corner : corners) {
        // Both ends of an arc are included, so the four corners give 20 points, even where a sharp
        // corner makes five of them coincide.
        for (int step = 0; step <= CORNER_STEPS; ++step) {
            const float angle = firstAngle + QUARTER_TURN * static_cast<float>(step) / CORNER_STEPS;
            points.push_back(ToWorld(corner + Polar(angle, Rounding + growth)));
        }
        firstAngle += QUARTER_TURN;
    }
    return points;
}

Vector3 Polar(float degrees, float distance)
{
    return Vector3{std::sin(degrees * DEG_TO_RAD), 0, std::cos(degrees * DEG_TO_RAD)} * distance;
}

} // namespace Content
