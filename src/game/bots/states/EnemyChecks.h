#pragma once

#include "game/bots/decisions/Candidates.h"
#include "game/bots/states/BotStateAction.h"

namespace Game {

/// What the two checks that start a chase share.
class ChaseCheck : public BotStateAction {
public:
    using BotStateAction::BotStateAction;

protected:
    std::span<ActorInfoData> PossibleTargets();
    /// Asks for the chase when there is a target and it is near enough, and tells whether it asked.
    bool TryToChase(const ActorInfoData* target) const;

private:
    Candidates<ActorInfoData> _possibleTargets;
};

/// Once in a while, and only after the opening peace, chases an enemy that the character wants to take on.
class ChaseLogic final : public ChaseCheck {
public:
    static constexpr float ChaseStartTime = 60.0f; ///< Seconds between two chases.

    using ChaseCheck::ChaseCheck;
    void ActionUpdate() override;

private:
    float _lastChaseTime = 0.0f;
};

/// Chases whoever comes close, at any time.
class ForceChaseAction final : public ChaseCheck {
public:
    using ChaseCheck::ChaseCheck;
    void ActionUpdate() override;
};

/// Flees when even the farthest sensed enemy is close.
class FleeLogic final : public BotStateAction {
public:
    // How close, in attack ranges, at the lowest and the highest flee skill.
    static constexpr float MinFleeDistanceRatio = 0.8f;
    static constexpr float MaxFleeDistanceRatio = 1.5f;
    static constexpr float FleeBetweenTime = 25.0f; ///< Seconds between two flights, once the opening peace is over.

    using BotStateAction::BotStateAction;
    void ActionStart() override { SetPathRotation(true); }
    void ActionUpdate() override;

private:
    void ForgetFleeTargets(std::span<const ActorInfoData> sensed);

    Candidates<ActorInfoData> _candidates;
    std::vector<ActorInfoData> _fleeTargets;
    float _lastFleeTime = 0.0f;
};

} // namespace Game
