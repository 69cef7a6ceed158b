#pragma once

#include "engine/core/Quaternion.h"

#include <vector>

namespace Content {

inline constexpr float FULL_TURN = 360.0f;

/// The patch of ground that something takes up: a rectangle with rounded corners, of which a circle is one.
struct Footprint {
    Engine::Vector3 Center; ///< Its height is that of the ground it lies on, and counts in no distance.
    float Yaw = 0.0f;
    Engine::Vector2 HalfSize; ///< Along its own x and z.
    float Rounding = 0.0f;    ///< At most the smaller half size.

    static Footprint Circle(Engine::Vector3 center, float radius, float yaw = 0.0f);

    bool IsCircle() const { return HalfSize.X == Rounding && HalfSize.Y == Rounding; }
    Engine::Quaternion Rotation() const { return Engine::Quaternion::Euler(0, Yaw, 0); }
    Engine::Vector3 ToWorld(Engine::Vector3 local) const { return Center + Rotation() * local; }
    /// How far from the centre its farthest point is, at most.
    float Reach() const { return HalfSize.Length(); }

    /// Negative inside.
    float DistanceTo(Engine::Vector3 point) const;
    /// Negative when they overlap.
    float GapTo(const Footprint& other) const;
    /// Clockwise from above, `growth` outside its edge; always equally many points.
    std::vector<Engine::Vector3> Outline(float growth = 0.0f) const;
};

/// The point so far from the arena's centre, so many degrees clockwise from forward.
Engine::Vector3 Polar(float degrees, float distance);

} // namespace Content
