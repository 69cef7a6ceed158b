#pragma once

#include "game/bots/states/BotStateAction.h"

#include <optional>

namespace Game {

/// Steps out of danger as well as the character can, then takes up the fight or the walk again.
class DodgeAction final : public BotStateAction {
public:
    static constexpr float DodgeTime = 0.75f; ///< Seconds at most.

    using BotStateAction::BotStateAction;
    void ActionStart() override { _isDodging = false; }
    void ActionUpdate() override;

private:
    void KeepDodging();
    /// Nothing when it does not dodge this time.
    std::optional<Engine::Vector3> RollDodgePosition() const;
    /// The nearest safe point of a grid round a point in the lava, if the grid has one.
    Engine::Vector3 FixPositionForLava(Engine::Vector3 position) const;
    void Leave();

    bool _isDodging = false;
    Engine::Vector3 _dodgePosition;
    float _dodgeBeginTime = 0.0f;
};

/// Runs from the brain's flee target for some seconds.
class FleeAction final : public BotStateAction {
public:
    // Seconds, at the lowest and the highest flee skill.
    static constexpr float MinFleeTime = 5.0f;
    static constexpr float MaxFleeTime = 10.0f;
    static constexpr float NONWALKABLE_FLEE_TIME = 3.0f; ///< Seconds it keeps away from a cliff.

    using BotStateAction::BotStateAction;
    void ActionStart() override;
    void ActionUpdate() override;

private:
    void SetFleePoint();
    Engine::Vector3 PointAwayFromTarget() const;
    /// Turns back from a point far above or below the ground.
    Engine::Vector3 Fixwalkable(Engine::Vector3 point);

    float _lastFleeTime = 0.0f;
    bool _isFleeing = false;
    bool _isFleeNonWalkableArea = false;
    float _fleeNonWalkableTimer = 0.0f;
    Engine::Vector3 _fixedPosition;
    StuckTimer _stabileTimer;
    float _maxFleeTime = 0.0f;
};

} // namespace Game
