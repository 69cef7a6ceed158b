#pragma once

#include "game/bots/states/BotStateAction.h"

namespace Game {

/// Follows the brain's chase target into attack range, and backs off from one that is too near.
class ChaseAction final : public BotStateAction {
public:
    // Seconds of following, between which each chase draws its limit.
    static constexpr float MinChaseTime = 5.0f;
    static constexpr float MaxChaseTime = 12.0f;
    static constexpr float DistanceRemovalTime = 2.0f; ///< Seconds of backing off.

    using BotStateAction::BotStateAction;
    void ActionStart() override;
    void ActionUpdate() override;
    void ActionEnd() override { _chaseTime = 0.0f; }

private:
    /// Call it once a frame.
    bool IsBackingOff(float distance);
    void Follow(Engine::Vector3 target);

    bool _isDistanceRemovalTime = false;
    float _distanceRemovalTime = 0.0f;
    float _maxChaseTime = 0.0f;
    float _chaseTime = 0.0f;
};

/// Stands facing the closest enemy, which lets the weapon fire.
class AttackAction final : public BotStateAction {
public:
    using BotStateAction::BotStateAction;
    void ActionUpdate() override;
    void ActionEnd() override { SetPathRotation(true); }
};

} // namespace Game
