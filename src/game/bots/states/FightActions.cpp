/*
 * Drives a fight by distance: a chase closes in on the brain's chase target until an attack is
 * possible, and an attack stands and faces the closest enemy until it gets out of range. The two
 * states hand over to each other, and both fall back to wandering when they have nobody left to
 * fight.
 */
#include "game/bots/states/FightActions.h"

#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/bots/brain/BotBrain.h"

using namespace Engine;

namespace Game {

namespace {

constexpr float TOO_NEAR_DISTANCE = 1.5f;
constexpr float BACK_OFF_DISTANCE = 6.0f;
// In attack ranges.
constexpr float GIVE_UP_RATIO = 2.5f;
// Less than 1, so that a bot which starts to attack at 8.5 of a range of 10 has some slack before
// it must chase again beyond 10. With equal limits it would flicker between the two states.
constexpr float ATTACK_RATIO = 0.85f;

} // namespace

void ChaseAction::ActionStart()
{
    SetPathRotation(true);
    _maxChaseTime = Random::Range(MinChaseTime, MaxChaseTime);
    _chaseTime = 0.0f;
    _distanceRemovalTime = 0.0f;
}

void ChaseAction::ActionUpdate()
{
    if (!_brain.ChaseTarget.IsAlive()) {
        Request(EnemyStates::Wander);
        return;
    }
    const Vector3 target = _brain.ChaseTarget.Position();
    const Vector3 away = _brain.GetPosition() - target;
    const float distance = away.Flat().Length();
    // Backing off is tested first because a near target is also within attack range. With a range
    // of 10, the bot gives up beyond 25, attacks below 8.5 and follows in between.
    if (IsBackingOff(distance)) {
        _brain.SetDestination(target + away.Normalized() * BACK_OFF_DISTANCE);
    } else if (distance > GIVE_UP_RATIO * _brain.Range()) {
        Request(EnemyStates::Wander);
    } else if (distance < ATTACK_RATIO * _brain.Range()) {
        Request(EnemyStates::Attack);
    } else {
        Follow(target);
    }
}

bool ChaseAction::IsBackingOff(float distance)
{
    if (_isDistanceRemovalTime) {
        _distanceRemovalTime += Time::Delta();
        if (_distanceRemovalTime > DistanceRemovalTime) {
            _isDistanceRemovalTime = false;
            _distanceRemovalTime = 0.0f;
        }
    }
    // Once begun, backing off lasts its two seconds even when the distance has grown. If the
    // target is still too near when they end, it starts over in the same frame.
    _isDistanceRemovalTime = _isDistanceRemovalTime || distance < TOO_NEAR_DISTANCE;
    return _isDistanceRemovalTime;
}

void ChaseAction::Follow(Vector3 target)
{
    SetPathRotation(true);
    _brain.SetDestination(target);
    // Only frames spent following count towards the limit, not those spent backing off.
    _chaseTime += Time::Delta();
    if (_chaseTime > _maxChaseTime) {
        Request(EnemyStates::Wander);
    }
}

void AttackAction::ActionUpdate()
{
    const ActorHealth* enemy = _brain.ClosestEnemy();
    if (enemy == nullptr) {
        Request(EnemyStates::Wander);
    } else if (_brain.DistanceTo(*enemy) > _brain.Range()) {
        Request(EnemyStates::Chase);
    } else {
        // Making its own position the destination stops the bot, so that it can turn on the spot.
        _brain.SetDestination(_brain.GetPosition());
        TurnTowards(enemy->GetTransform().Position());
    }
}

} // namespace Game
