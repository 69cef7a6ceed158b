/*
 * Picks fights and keeps the bot at a useful distance. The tasks measure distance in shares of the
 * bot's own attack range, so long-range and short-range characters behave alike. Success means
 * that a destination was set, except for the opening timer, which always succeeds.
 */
#include "game/bots/tasks/FightTasks.h"

#include "engine/scene/Time.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/bots/brain/BotDestinationSetter.h"
#include "game/bots/brain/ChasingController.h"
#include "game/bots/decisions/DecisionHelper.h"
#include "game/bots/sensors/BotSensors.h"

using namespace Engine;

namespace Game::Tasks {

namespace {

// In attack ranges.
constexpr float TOO_NEAR_RATIO = 0.2f;
constexpr float BACK_OFF_RATIO = 0.8f;
constexpr float CLOSE_IN_RATIO = 0.85f;

bool IsTooNear(const BotBrain& brain, const ActorHealth& enemy)
{
    return brain.DistanceTo(enemy) < TOO_NEAR_RATIO * brain.Range();
}

} // namespace

TaskStatus Chasing::OnUpdate()
{
    // Counts only this task's own updates, so time during which the tree does not run it does not
    // shorten the wait.
    if (_chasingStartTime < ChasingStartTimeAfterGameStart) {
        _chasingStartTime += Time::Delta();
        return TaskStatus::Failure;
    }
    const ActorInfoData* record = DecisionHelper::GetNearestAttackableEnemy(
        *Brain, _candidates.OutOfLava(ActorSensor->GetResult(), CurrentLavaRadius));
    SelectedTarget = record ? record->ActorRef : nullptr;
    // The controller is told about a missing target too, so it does not keep the previous one.
    Brain->ChasingController->SetTarget(SelectedTarget);
    if (!SelectedTarget) {
        *CurrentTarget = nullptr;
        return TaskStatus::Failure;
    }
    Transform& enemy = SelectedTarget->GetTransform();
    if (IsTooNear(*Brain, *SelectedTarget)) {
        const Vector3 position = Brain->GetPosition();
        // The step leads straight away from the enemy. With a range of 10 and an enemy 1 unit
        // away, the bot heads for a point 8 units back, 9 from the enemy and so still within
        // range.
        GoTo(enemy, position + (position - enemy.Position()).Normalized() * (BACK_OFF_RATIO * Brain->Range()));
    } else {
        GoTo(enemy);
    }
    return TaskStatus::Success;
}

TaskStatus CloseIn::OnUpdate()
{
    // With a range of 10 it stops approaching at 8.5, which leaves some slack before the quarry is
    // out of range again.
    if (!Quarry || Distance(Quarry->Position(), Brain->GetPosition()) <= CLOSE_IN_RATIO * Brain->Range()) {
        return TaskStatus::Failure;
    }
    GoTo(*Quarry);
    return TaskStatus::Success;
}

void SetterAttackTimer::OnAwake()
{
    BotAction::OnAwake();
    *IsWaitingAfterStart = true;
}

TaskStatus SetterAttackTimer::OnUpdate()
{
    // Once the flag is cleared, here or by another task that shares it, it is not set again by
    // this update.
    if (*IsWaitingAfterStart) {
        _elapsedTime += Time::Delta();
        *IsWaitingAfterStart = _elapsedTime <= WaitTimeAfterGameStart;
    }
    return TaskStatus::Success;
}

TaskStatus TryAttack::OnUpdate()
{
    const ActorHealth* enemy = Brain->ClosestEnemy();
    if (enemy == nullptr || IsTooNear(*Brain, *enemy)) {
        return TaskStatus::Failure;
    }
    *CurrentTarget = enemy->GetTransform();
    *Destination = enemy->GetTransform().Position();
    // The bot's own position as destination makes it stand, while the shared variable above holds
    // the enemy's place.
    DestinationSetter->SetDestination(GetTransform().Position());
    return TaskStatus::Success;
}

} // namespace Game::Tasks
