#pragma once

#include "engine/ui/Layout.h"

#include <span>

namespace Content {

/// Something that a pointing hand should leave in sight, and how much hiding it matters.
struct Obstacle {
    Engine::Rect Area;
    float Weight = 1.0f;
};

/// One way of pointing at a spot. Lengths are in the spot's units, y up.
struct HandPose {
    Engine::Vector2 Pointing; ///< A unit vector, from the hand towards the spot.
    Engine::Vector2 Touching; ///< Where the hand's centre is, from the spot's centre, when its finger is on the spot.
    float Degrees = 0.0f;     ///< The turn of a hand that points up.
    bool IsMirrored = false;  ///< So that the palm lies on the other side of the finger.
};

/// The hand's size, how far into the spot its finger reaches and how far back it draws.
struct HandShape {
    float Size = 0.0f;
    float Reach = 0.0f;
    float Travel = 0.0f;
    float CornerRadius = 0.0f; ///< Of the spot.
};

/// The ways of pointing: from above, below, the left and the right, then from the four corners; each with the hand as
/// drawn, then mirrored.
constexpr int HAND_WAYS = 16;

HandPose PoseOf(int way, Engine::Vector2 spotSize, const HandShape& hand);

/// The way whose hand, over its whole push, hides the least of the obstacles and of itself off `screen`. `current`
/// (or -1) wins unless another is clearly better, so that the hand does not flicker while things move; ties go to the
/// earlier way.
int AimHand(const Engine::Rect& spot, std::span<const Obstacle> obstacles, const Engine::Rect& screen,
            const HandShape& hand, int current = -1);

} // namespace Content
