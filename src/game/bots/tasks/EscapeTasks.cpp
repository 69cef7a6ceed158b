/*
 * Gets a bot out of trouble, either with a single dodge or with a flight that lasts over many
 * ticks. Both tasks scale with the character's skill and steer through the destination setter.
 * Flee keeps its state between updates: it steps away from a threat until its time is up, then
 * remembers that enemy for a while so as not to run from it again at once.
 */
#include "game/bots/tasks/EscapeTasks.h"

#include "engine/scene/Time.h"
#include "game/battle/dodging/DodgeController.h"
#include "game/bots/brain/BotDestinationSetter.h"
#include "game/bots/decisions/DecisionHelper.h"
#include "game/bots/sensors/BotSensors.h"
#include "game/bots/tasks/MovementTasks.h"

#include <algorithm>

using namespace Engine;

namespace Game::Tasks {

namespace {

constexpr float MEMORY_TIME = 8.0f;
constexpr float FLIGHT_TIME = 12.0f;
constexpr float FLEE_STEP_RATIO = 0.8f; ///< Attack ranges.

} // namespace

TaskStatus Dodge::OnUpdate()
{
    const int skill = Brain->Skills().DodgeSkillData;
    // The shared flag blocks a second dodge while one is running. This task only sets it, so
    // another task has to clear it.
    if (*IsDodging || !DodgeRules::EverDodges(skill)) {
        return TaskStatus::Failure;
    }
    // The cool-down applies only after a fumbled roll; after a good one the next dodge may follow
    // as soon as the flag is clear.
    if (!_canDodge && Time::Now() - _lastDodgeTime <= DodgeRules::GetDodgeCd(skill)) {
        return TaskStatus::Failure;
    }
    const DodgeRules::Grade grade = DodgeRules::GradeOf(skill);
    _canDodge = !DodgeRules::RollsToFumble(grade);
    if (!_canDodge) {
        _lastDodgeTime = Time::Now();
    }
    // Tested after the roll, so a bot that stays put may still have started a cool-down.
    if (StandsItsGround(grade)) {
        return TaskStatus::Failure;
    }
    *IsDodging = true;
    *Destination = grade == DodgeRules::Grade::Bad ? DodgeRules::BlindDodgePosition(*Brain)
                                                   : Brain->DodgeController->GetSafePosition();
    DestinationSetter->SetDestination(*Destination);
    return TaskStatus::Success;
}

bool Dodge::StandsItsGround(DodgeRules::Grade grade) const
{
    // A too close enemy holds back every grade, while only the perfect one weighs up finishing the
    // enemy instead.
    return DodgeRules::IsEnemyTooClose(*Brain) ||
           (grade == DodgeRules::Grade::Perfect && DodgeRules::CanFinishEnemy(*Brain));
}

TaskStatus Flee::OnUpdate()
{
    // Has to come before _isFleeing is read, because this call clears it once no memories are
    // left.
    Forget();
    const float skill = Brain->Skills().GetFleeSkillDataNormalizedValue();
    if (*IsWaitingAfterStart) {
        if (HasFledLongEnough(skill)) {
            *IsWaitingAfterStart = false;
        } else {
            SetFleePoint();
        }
        return TaskStatus::Success;
    }
    if (_isFleeing) {
        if (Time::Now() < _lastFleeTime + FLIGHT_TIME) {
            return TaskStatus::Running;
        }
        _fleeTime = 0.0f;
        return TaskStatus::Failure;
    }

    const ActorInfoData* threat = skill > 0.0f ? FindThreat(skill) : nullptr;
    if (threat == nullptr) {
        return TaskStatus::Failure;
    }
    if (!threat->Exists()) {
        return TaskStatus::Success;
    }
    // Once the time is up the threat goes into memory, and FindThreat ignores it until the memory
    // expires.
    if (HasFledLongEnough(skill)) {
        _fleeTargets.push_back({*threat, Time::Now()});
        return TaskStatus::Failure;
    }
    _lastDirection = (Brain->GetPosition() - threat->Position()).Normalized();
    SetFleePoint();
    return TaskStatus::Success;
}

void Flee::Forget()
{
    std::erase_if(_fleeTargets, [](const Memory& memory) { return Time::Now() - memory.Time > MEMORY_TIME; });
    if (_fleeTargets.empty()) {
        _isFleeing = false;
    }
}

const ActorInfoData* Flee::FindThreat(float skill)
{
    const auto enemies = _candidates.Where(ActorSensor->GetResult(), [](const ActorInfoData&) { return true; });
    // One enemy worth attacking is enough to call off the flight.
    if (enemies.empty() || DecisionHelper::GetNearestAttackableEnemy(*Brain, enemies) != nullptr) {
        return nullptr;
    }
    // If even the farthest enemy is within the limit, all of them are.
    const ActorInfoData& farthest = *std::ranges::max_element(enemies, {}, &ActorInfoData::DistanceToActor);
    const float ratio = Lerp(FleeDistanceRatio.X, FleeDistanceRatio.Y, skill);
    const bool isRemembered =
        std::ranges::any_of(_fleeTargets, [&](const Memory& memory) { return memory.Record.IsSameRecord(farthest); });
    // For example, a ratio of 0.75 and a range of 10 give a limit of 7.5, so a farthest enemy at 8
    // is no threat and one at 7 is, unless remembered.
    return farthest.DistanceToActor > ratio * Brain->Range() || isRemembered ? nullptr : &farthest;
}

bool Flee::HasFledLongEnough(float skill)
{
    // Time adds up over calls and is not tied to one enemy, so a change of threat does not restart
    // it.
    _fleeTime += Time::Delta();
    if (_fleeTime < Lerp(FleeTimeRange.X, FleeTimeRange.Y, skill)) {
        return false;
    }
    _fleeTime = 0.0f;
    return true;
}

void Flee::SetFleePoint()
{
    const Vector3 position = Brain->GetPosition();
    const float distance = FLEE_STEP_RATIO * Brain->Range();
    const Vector3 away = position + _lastDirection * distance;
    const bool isUnsafe = IsPastLavaEdge(away, CurrentLavaRadius, LAVA_MARGIN);
    // Near the lava the bot takes a step of the same length towards the centre instead of away
    // from the threat. With a range of 10 that is 8 units.
    DestinationSetter->SetDestination(isUnsafe ? TowardsCentre(position, distance) : away);
    _lastFleeTime = Time::Now();
    _isFleeing = true;
}

} // namespace Game::Tasks
