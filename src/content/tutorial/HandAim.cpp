#include "content/tutorial/HandAim.h"

#include "engine/core/Math.h"

using namespace Engine;

namespace Content {

namespace {

/// The hand's fingertip lies on its upper edge, in the middle.
constexpr float TIP_FROM_CENTER = 0.46f;
/// What the hand covers, as squares of this share of its size about these points: shares of its size from its
/// centre, x right and y up, while it points up. The finger, the palm, then the cuff.
constexpr float CELL_SHARE = 0.18f;
constexpr std::array<Vector2, 11> CELLS{{{0, 0.36f},
                                         {0, 0.2f},
                                         {-0.1f, 0},
                                         {0.08f, 0},
                                         {0.26f, 0},
                                         {0.4f, -0.04f},
                                         {0.05f, -0.18f},
                                         {0.22f, -0.18f},
                                         {0.38f, -0.16f},
                                         {0.08f, -0.38f},
                                         {0.28f, -0.38f}}};
/// A hand off the screen hides even more than one over a text.
constexpr float OFF_SCREEN_WEIGHT = 10.0f;
/// Shares of the hand's area: a way must save this much to replace the present one, and each later way costs this
/// much more than the one before.
constexpr float STICKINESS = 0.1f;
constexpr float ORDER_COST = 0.001f;

constexpr std::array<Vector2, HAND_WAYS / 2> FROM{
    {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

Vector2 Turned(Vector2 point, Vector2 up) { return {point.X * up.Y + point.Y * up.X, point.Y * up.Y - point.X * up.X}; }

} // namespace

HandPose PoseOf(int way, Vector2 spotSize, const HandShape& hand)
{
    const Vector2 from = FROM.at(way / 2);
    const Vector2 pointing = -from.Normalized();
    // On an edge's middle, or on a rounded corner.
    const float corner = from.X != 0 && from.Y != 0 ? hand.CornerRadius * (1.0f - std::numbers::sqrt2_v<float> / 2) : 0;
    const Vector2 edge = Vector2{from.X * spotSize.X, from.Y * spotSize.Y} * 0.5f + pointing * corner;
    const Vector2 tip = edge + pointing * hand.Reach;
    return {.Pointing = pointing,
            .Touching = tip - pointing * (TIP_FROM_CENTER * hand.Size),
            .Degrees = std::atan2(-pointing.X, pointing.Y) * RAD_TO_DEG,
            .IsMirrored = way % 2 == 1};
}

int AimHand(const Rect& spot, std::span<const Obstacle> obstacles, const Rect& screen, const HandShape& hand,
            int current)
{
    const float handArea = hand.Size * hand.Size;
    const float cell = CELL_SHARE * hand.Size;
    const auto costOf = [&](int way) {
        const HandPose pose = PoseOf(way, spot.Size(), hand);
        const Vector2 touching = spot.Center() + pose.Touching;
        float cost = 0;
        for (const Vector2 share : CELLS) {
            const Vector2 drawn{pose.IsMirrored ? -share.X : share.X, share.Y};
            const Vector2 at = touching + Turned(drawn * hand.Size, pose.Pointing);
            // Over the whole push.
            Rect body = Rect::Around(at, {cell, cell});
            body.Include(body.Min - pose.Pointing * hand.Travel);
            body.Include(body.Max - pose.Pointing * hand.Travel);
            cost += OFF_SCREEN_WEIGHT * (body.Area() - body.Intersection(screen).Area());
            for (const Obstacle& obstacle : obstacles) {
                cost += obstacle.Weight * body.Intersection(obstacle.Area).Area();
            }
        }
        return cost + ORDER_COST * handArea * static_cast<float>(way) - (way == current ? STICKINESS * handArea : 0);
    };
    int best = 0;
    float bestCost = costOf(0);
    for (int way = 1; way < HAND_WAYS; ++way) {
        if (const float cost = costOf(way); cost < bestCost) {
            best = way;
            bestCost = cost;
        }
    }
    return best;
}

} // namespace Content
