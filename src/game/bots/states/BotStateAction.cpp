/*
 * Asks the machine for states or locks it, steers the body, and times a stall for the bot's
 * actions. Path rotation belongs to the shared pathfinding, so once an action switches it off it
 * stays off until something switches it on again.
 */
#include "game/bots/states/BotStateAction.h"

#include "engine/navigation/PathAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "game/bots/brain/BotBrain.h"
#include "game/bots/states/EnemyStateMachine.h"

using namespace Engine;

namespace Game {

void BotStateAction::Request(EnemyStates state) const { _brain.StateMachine->ChangeState(state); }

void BotStateAction::LockFor(float seconds) const
{
    EnemyStateMachine& machine = *_brain.StateMachine;
    machine.SetCanChangeState(false);
    Tweens::DelayedCall(machine, seconds, [&machine] { machine.SetCanChangeState(true); });
}

float BotStateAction::AgentSpeed() const { return _brain.Pathfinding->Velocity().Length(); }

void BotStateAction::SetPathRotation(bool isOn) const { _brain.Pathfinding->EnableRotation = isOn; }

void BotStateAction::EaseRotationTowards(Vector3 point) const
{
    constexpr float TURN_RATE = 18.0f;
    Rigidbody& body = *_brain.Body;
    const Quaternion facing = Quaternion::LookRotation((point - body.Position()).Flat().Normalized());
    // At 60 frames a second the share is 18 / 60 = 0.3 of the angle still left, so the turn slows
    // as it nears the point.
    body.SetRotation(Slerp(body.Rotation(), facing, Time::Delta() * TURN_RATE));
}

void BotStateAction::TurnTowards(Vector3 point) const
{
    // Leftover spin and the path's own turning would both work against the eased turn.
    _brain.Body->SetAngularVelocity({});
    SetPathRotation(false);
    EaseRotationTowards(point);
}

bool StuckTimer::Tick(bool isStalled)
{
    constexpr float LIMIT = 0.5f;
    // A stalled frame counts double, so 0.5 is reached in about 0.25 seconds: at 60 frames a
    // second, some 15 frames add 2/60 each. A moving frame drops the sum back to one frame's time.
    _time = (isStalled ? _time + Time::Delta() : 0.0f) + Time::Delta();
    if (_time < LIMIT) {
        return false;
    }
    Reset();
    return true;
}

} // namespace Game
