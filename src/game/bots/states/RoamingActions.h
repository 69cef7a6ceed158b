#pragma once

#include "game/bots/states/BotStateAction.h"

namespace Game {

/// Stands by.
class IdleAction final : public BotStateAction {
public:
    using BotStateAction::BotStateAction;
};

/// Walks from one random point to the next.
class WanderAction final : public BotStateAction {
public:
    static constexpr float MinDistance = 8.0f;
    static constexpr float MaxDistance = 12.0f;
    static constexpr float FindNewPointDistance = 2.0f;
    /// Seconds it lingers within FindNewPointDistance of its point.
    static constexpr float DestinatinationSetterUpdateInterval = 1.0f;

    using BotStateAction::BotStateAction;
    void ActionStart() override;
    void ActionUpdate() override;
    void ActionEnd() override { ResetTimers(); }

private:
    void ResetTimers();
    void SetNewDestination() const;
    Engine::Vector3 CalculateNewDestination() const;

    float _destinationSetterUpdateTimer = 0.0f;
    StuckTimer _stabileTimer;
};

/// Breaks out of a stuck path by walking any way for a moment.
class RandomMoveAction final : public BotStateAction {
public:
    RandomMoveAction(BotBrain& brain, float moveTime) : BotStateAction(brain), _moveTime(moveTime) {}
    void ActionStart() override;
    void ActionUpdate() override;

private:
    float _moveTime; ///< Seconds.
    float _timer = 0.0f;
    Engine::Vector3 _steeringTarget;
};

/// Runs across the arena's centre, until the lava has been behind it for a while.
class FleeLavaAction final : public BotStateAction {
public:
    static constexpr float AfterFleeTime = 3.0f; ///< Seconds.

    using BotStateAction::BotStateAction;
    void ActionStart() override;
    void ActionUpdate() override;

private:
    Engine::Vector3 GetRandomPositionInCircle() const;

    float _afterFleeTimer = 0.0f;
    Engine::Vector3 _randomPosition;
};

} // namespace Game
