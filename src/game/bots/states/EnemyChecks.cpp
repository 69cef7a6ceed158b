/*
 * Decides from the actor sensor's records when a bot should start a chase or a flight. A check
 * picks one enemy, compares its distance with a multiple of the attack range, stores the record in
 * the brain and then asks the machine for the state whose action reads it. The pauses and the list
 * of enemies already fled from live in the checks themselves.
 */
#include "game/bots/states/EnemyChecks.h"

#include "engine/scene/Time.h"
#include "game/bots/brain/BotBrain.h"
#include "game/bots/decisions/DecisionHelper.h"
#include "game/bots/sensors/BotSensors.h"

#include <algorithm>

using namespace Engine;

namespace Game {

namespace {

constexpr float CHASE_DISTANCE_RATIO = 1.5f; ///< Attack ranges.
constexpr float FORGET_DISTANCE = 15.0f;

bool Holds(std::span<const ActorInfoData> records, const ActorInfoData& record)
{
    return std::ranges::any_of(records, [&](const ActorInfoData& other) { return other.IsSameRecord(record); });
}

} // namespace

std::span<ActorInfoData> ChaseCheck::PossibleTargets()
{
    return _possibleTargets.OutOfLava(_brain.ActorSensor->GetResult(), _brain.LavaCurrentRadius);
}

bool ChaseCheck::TryToChase(const ActorInfoData* target) const
{
    // With a range of 10, an enemy up to 15 units away will do.
    if (target == nullptr || target->DistanceToActor > CHASE_DISTANCE_RATIO * _brain.Range()) {
        return false;
    }
    _brain.ChaseTarget = *target;
    Request(EnemyStates::Chase);
    return true;
}

void ChaseLogic::ActionUpdate()
{
    // The last chase time starts at zero, so the first chase also waits until the clock reads 60.
    // One asked for at 100 bars the next until 160.
    if (!_brain.CanAttack || Time::Now() < _lastChaseTime + ChaseStartTime) {
        return;
    }
    if (TryToChase(DecisionHelper::GetNearestAttackableEnemy(_brain, PossibleTargets()))) {
        _lastChaseTime = Time::Now();
    }
}

void ForceChaseAction::ActionUpdate() { TryToChase(DecisionHelper::GetNearestEnemy(_brain, PossibleTargets())); }

void FleeLogic::ActionUpdate()
{
    // While the bot may not attack yet, the pause does not apply and it can flee again at once.
    if (_brain.CanAttack && Time::Now() < _lastFleeTime + FleeBetweenTime) {
        return;
    }
    const std::span<const ActorInfoData> sensed = _brain.ActorSensor->GetResult();
    // Comes before the Holds test below, so that an enemy forgotten in this frame can already
    // scare the bot again.
    ForgetFleeTargets(sensed);
    const ActorInfoData* target =
        DecisionHelper::GetFarthestEnemy(_candidates.Where(sensed, std::mem_fn(&ActorInfoData::IsAlive)));
    if (target == nullptr) {
        return;
    }
    const float ratio =
        Lerp(MinFleeDistanceRatio, MaxFleeDistanceRatio, _brain.Skills().GetFleeSkillDataNormalizedValue());
    // With a range of 10 the limit runs from 8 at the lowest skill to 15 at the highest. An enemy
    // fled from before does not count until it is forgotten.
    if (target->DistanceToActor > ratio * _brain.Range() || Holds(_fleeTargets, *target)) {
        return;
    }
    _brain.FleeTarget = *target;
    _fleeTargets.push_back(*target);
    Request(EnemyStates::Flee);
    _lastFleeTime = Time::Now();
}

void FleeLogic::ForgetFleeTargets(std::span<const ActorInfoData> sensed)
{
    // A record that the sensor has replaced can never come up again.
    std::erase_if(_fleeTargets, [&](const ActorInfoData& record) {
        // A living enemy is forgotten beyond 15 units, while a dead one stays listed as long as
        // the sensor holds its record.
        return !Holds(sensed, record) ||
               (record.IsAlive() && Distance(record.Position(), _brain.GetPosition()) > FORGET_DISTANCE);
    });
}

} // namespace Game
