#pragma once

#include "engine/core/Vector.h"
#include "game/bots/states/EnemyStates.h"
#include "game/bots/states/State.h"

namespace Game {

class BotBrain;

/// An action of a bot's state machine, with the steps that many of them take.
class BotStateAction : public StateAction {
public:
    /// The brain shares its object with the machine, and so outlives the action's work.
    explicit BotStateAction(BotBrain& brain) : _brain(brain) {}

protected:
    /// The machine may refuse.
    void Request(EnemyStates state) const;
    /// Refuses every change of state for so many real seconds, or until an earlier lock runs out.
    void LockFor(float seconds) const;

    float AgentSpeed() const;
    void SetPathRotation(bool isOn) const;
    /// One frame's share of the turn, whether or not the path turns the bot too.
    void EaseRotationTowards(Engine::Vector3 point) const;
    /// The same, in place of the path's turning.
    void TurnTowards(Engine::Vector3 point) const;

    BotBrain& _brain;
};

/// Notices a bot that has stood still for a quarter of a second.
class StuckTimer {
public:
    /// Call it once a frame. True when the time is up, which starts it over.
    bool Tick(bool isStalled);
    void Reset() { _time = 0.0f; }

private:
    float _time = 0.0f;
};

} // namespace Game
