#pragma once

#include "game/bots/decisions/Candidates.h"
#include "game/bots/tasks/BotTask.h"

namespace Game::Tasks {

/// Goes after the nearest enemy that the character wants to take on, and backs off from one that is too near.
class Chasing final : public TargetingAction {
public:
    /// Seconds of its own ticking for which it only fails.
    static constexpr float ChasingStartTimeAfterGameStart = 50.0f;

    Engine::Ref<ActorHealth> SelectedTarget;
    Torvelin::FloatRef* CurrentLavaRadius = nullptr;

private:
    Engine::TaskStatus OnUpdate() override;

    Candidates<ActorInfoData> _candidates;
    float _chasingStartTime = 0.0f;
};

/// Makes for a fighter until that is well within range, and so can shoot back. Fails without one.
class CloseIn final : public TargetingAction {
public:
    Engine::Ref<Engine::Transform> Quarry;

private:
    Engine::TaskStatus OnUpdate() override;
};

/// Holds a flag for the opening of the battle. Always succeeds.
class SetterAttackTimer final : public BotAction {
public:
    static constexpr float WaitTimeAfterGameStart = 50.0f; ///< Seconds.

    SharedBool IsWaitingAfterStart;

private:
    void OnAwake() override;
    Engine::TaskStatus OnUpdate() override;

    float _elapsedTime = 0.0f;
};

/// Stops the bot so that its weapon fires at the closest enemy, unless that one is too near.
class TryAttack final : public BotAction {
public:
    SharedTransform CurrentTarget;
    SharedVector3 Destination; ///< Set to where the enemy is.

private:
    Engine::TaskStatus OnUpdate() override;
};

} // namespace Game::Tasks
