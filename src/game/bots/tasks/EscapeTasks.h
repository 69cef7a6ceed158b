#pragma once

#include "game/bots/decisions/Candidates.h"
#include "game/bots/decisions/DodgeRules.h"
#include "game/bots/tasks/BotTask.h"

namespace Game::Tasks {

/// Steps out of danger as well as the character can. A fumbled dodge still happens, but starts a cool-down.
class Dodge final : public BotAction {
public:
    SharedVector3 Destination;
    SharedBool IsDodging;

private:
    Engine::TaskStatus OnUpdate() override;

    bool StandsItsGround(DodgeRules::Grade grade) const;

    bool _canDodge = true;
    float _lastDodgeTime = 0.0f;
};

/// Runs from the farthest sensed enemy when that one is close and none is worth attacking.
class Flee final : public BotAction {
public:
    // At the lowest and the highest flee skill.
    Engine::Vector2 FleeTimeRange;     ///< Seconds.
    Engine::Vector2 FleeDistanceRatio; ///< Attack ranges.
    Torvelin::FloatRef* CurrentLavaRadius = nullptr;
    SharedBool IsWaitingAfterStart; ///< While it is set the bot flees whatever it senses; that flight clears it.

private:
    /// An enemy that the bot has fled from for long enough.
    struct Memory {
        ActorInfoData Record;
        float Time = 0.0f;
    };

    Engine::TaskStatus OnUpdate() override;

    void Forget();
    /// Null when there is no reason to flee.
    const ActorInfoData* FindThreat(float skill);
    /// Counts this tick, and starts over when the time is up.
    bool HasFledLongEnough(float skill);
    void SetFleePoint();

    Candidates<ActorInfoData> _candidates;
    float _fleeTime = 0.0f;
    float _lastFleeTime = 0.0f;
    std::vector<Memory> _fleeTargets;
    bool _isFleeing = false;
    Engine::Vector3 _lastDirection;
};

} // namespace Game::Tasks
