/*
 * Moves a bot out of danger, either by a short dodge to one chosen point or by a longer run from
 * the brain's flee target. Both actions lock the machine as they begin, so that the move gets
 * under way before another state can take over, and both send their destination anew while they
 * run. A dodge point is checked against the lava, and a flight point against lava and steep drops.
 * Both objects are reused for later dodges and flights, so ActionStart has to clear what the last
 * one left behind.
 */
#include "game/bots/states/EscapeActions.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/dodging/DodgeController.h"
#include "game/bots/brain/BotBrain.h"
#include "game/bots/brain/LavaEdge.h"
#include "game/bots/decisions/DodgeRules.h"

using namespace Engine;

namespace Game {

namespace {

constexpr float DODGE_LOCK_TIME = 0.25f;
constexpr float DODGE_ARRIVAL_DISTANCE = 0.1f;
constexpr int LAVA_GRID_REACH = 5;

constexpr float FLEE_LOCK_TIME = 1.5f;
constexpr float FLEEING_SPEED = 0.2f;       ///< Slower than this, a fleeing bot is cornered.
constexpr float STANDING_SPEED = 0.1f;      ///< Up to this, it faces its enemy.
constexpr float FLEE_DISTANCE_RATIO = 2.0f; ///< Attack ranges.
constexpr float GROUND_RAY_HEIGHT = 10.0f;
constexpr float GROUND_RAY_LENGTH = 15.0f;
constexpr float CLIFF_HEIGHT = 3.0f;
constexpr float CLIFF_RETREAT = 10.0f;

} // namespace

void DodgeAction::ActionUpdate()
{
    // The first update picks the point and later ones walk to it, so the roll is made once per
    // dodge and not once per frame.
    if (_isDodging) {
        KeepDodging();
        return;
    }
    const std::optional<Vector3> position = RollDodgePosition();
    if (!position) {
        Leave();
        return;
    }
    _isDodging = true;
    _dodgePosition = FixPositionForLava(*position);
    _brain.SetDestination(_dodgePosition);
    _dodgeBeginTime = Time::Now();
    LockFor(DODGE_LOCK_TIME);
}

void DodgeAction::KeepDodging()
{
    _brain.SetDestination(_dodgePosition);
    SetPathRotation(true);
    // Height is left out, since the dodge point may lie above or below the bot and would then
    // never count as reached.
    const bool hasArrived = (_dodgePosition - _brain.GetPosition()).Flat().Length() < DODGE_ARRIVAL_DISTANCE;
    if (hasArrived || Time::Now() - _dodgeBeginTime > DodgeTime) {
        Leave();
    }
}

std::optional<Vector3> DodgeAction::RollDodgePosition() const
{
    using DodgeRules::Grade;
    const int skill = _brain.Skills().DodgeSkillData;
    const Grade grade = DodgeRules::GradeOf(skill);
    // These three refusals hold for any grade, and come before a position is worked out.
    if (!DodgeRules::EverDodges(skill) || DodgeRules::RollsToFumble(grade) || DodgeRules::IsEnemyTooClose(_brain)) {
        return std::nullopt;
    }
    // This grade dodges blindly, so it needs no closest enemy, unlike the grades below.
    if (grade == Grade::Bad) {
        return DodgeRules::BlindDodgePosition(_brain);
    }
    if (_brain.ClosestEnemy() == nullptr) {
        return std::nullopt;
    }
    if (grade == Grade::Good) {
        SetPathRotation(true);
        const Vector3 safe = _brain.DodgeController->GetSafePosition();
        // The random offset of up to one unit makes this grade miss the safe spot a little, where
        // the last return below hits it exactly.
        return safe + Random::InsideUnitSphere();
    }
    if (DodgeRules::CanFinishEnemy(_brain)) {
        return std::nullopt;
    }
    return _brain.DodgeController->GetSafePosition();
}

// Tries 11 by 11 offsets, from -5 to 5 units along x and z, and keeps the shortest that leads out
// of the lava. If (3, 0, 0) and (2, 0, 2) are both clear, the second wins with a squared length of
// 8 against 9. Of equally long offsets the first one tried stays.
Vector3 DodgeAction::FixPositionForLava(Vector3 position) const
{
    if (!_brain.IsInLava(position)) {
        return position;
    }
    Vector3 shortest;
    float least = INFINITE;
    for (int x = -LAVA_GRID_REACH; x <= LAVA_GRID_REACH; ++x) {
        for (int z = -LAVA_GRID_REACH; z <= LAVA_GRID_REACH; ++z) {
            const Vector3 offset(static_cast<float>(x), 0.0f, static_cast<float>(z));
            if (offset.SqrLength() < least && !_brain.IsInLava(position + offset)) {
                shortest = offset;
                least = offset.SqrLength();
            }
        }
    }
    return position + shortest;
}

void DodgeAction::Leave()
{
    _isDodging = false;
    // The chase uses whatever target the brain already holds, and ChaseAction goes on to wander if
    // that one is dead.
    Request(_brain.ClosestEnemy() ? EnemyStates::Chase : EnemyStates::Wander);
}

void FleeAction::ActionStart()
{
    // A bot that starts from a standstill would soon trip the stall timer; until the lock runs
    // out, the machine refuses the wandering that it asks for.
    LockFor(FLEE_LOCK_TIME);
    _isFleeing = false;
    _isFleeNonWalkableArea = false;
    _fleeNonWalkableTimer = 0.0f;
    _stabileTimer.Reset();
    _fixedPosition = {};
    // Halfway up the skill scale this gives 7.5 seconds.
    _maxFleeTime = Lerp(MinFleeTime, MaxFleeTime, _brain.Skills().GetFleeSkillDataNormalizedValue());
    _lastFleeTime = Time::Now();
    SetFleePoint();
}

void FleeAction::ActionUpdate()
{
    // There is no return here, so the flight carries on with a new point if the machine refuses.
    if (_stabileTimer.Tick(AgentSpeed() < FLEEING_SPEED)) {
        Request(EnemyStates::Wander);
    }
    if (_isFleeing && Time::Now() >= _lastFleeTime + _maxFleeTime) {
        _isFleeing = false;
        Request(EnemyStates::Wander);
        return;
    }
    // The flight time counts from the first update and not from ActionStart. If the machine
    // refused to end the last stretch, a new one begins here.
    if (!_isFleeing) {
        _isFleeing = true;
        _lastFleeTime = Time::Now();
    }
    SetFleePoint();
}

void FleeAction::SetFleePoint()
{
    if (!_brain.FleeTarget.IsAlive()) {
        Request(EnemyStates::Wander);
        return;
    }
    const ActorHealth* enemy = _brain.ClosestEnemy();
    if (AgentSpeed() <= STANDING_SPEED && enemy != nullptr && !enemy->IsDead()) {
        EaseRotationTowards(enemy->GetTransform().Position());
    }
    SetPathRotation(true);
    // Once a cliff has been met, the corrected point is kept for three seconds. Working it out
    // anew in each frame could send the bot back and forth at the edge.
    if (!_isFleeNonWalkableArea) {
        _brain.SetDestination(Fixwalkable(PointAwayFromTarget()));
        return;
    }
    _fleeNonWalkableTimer += Time::Delta();
    if (_fleeNonWalkableTimer > NONWALKABLE_FLEE_TIME) {
        _isFleeNonWalkableArea = false;
        _fleeNonWalkableTimer = 0.0f;
    }
    _brain.SetDestination(_fixedPosition);
}

// With a range of 10 the point lies 20 units off: a bot at the origin and a target at (3, 0, 4)
// give (-12, 0, -16). If that is in the lava, the bot heads for the centre instead.
Vector3 FleeAction::PointAwayFromTarget() const
{
    const Vector3 position = _brain.GetPosition();
    const float distance = FLEE_DISTANCE_RATIO * _brain.Range();
    const Vector3 point = position + (position - _brain.FleeTarget.Position()).Normalized() * distance;
    return _brain.IsInLava(point) ? TowardsCentre(position, distance) : point;
}

Vector3 FleeAction::Fixwalkable(Vector3 point)
{
    const Ray down{point + Vector3::Up() * GROUND_RAY_HEIGHT, Vector3::Down()};
    // The ray runs from 10 units above the point to 5 below it. Ground within 3 units of the
    // point's height is fine, and without a hit the point is kept.
    const auto ground = Physics::Raycast(down, GROUND_RAY_LENGTH, LayerMask::All(), Triggers::Ignore);
    if (!ground || std::abs(ground->Point.Y - point.Y) <= CLIFF_HEIGHT) {
        return point;
    }
    // Steps back 10 units from the point towards the bot. A point 20 units ahead becomes one 10
    // units ahead.
    _fixedPosition = point + (_brain.GetPosition() - point).Normalized() * CLIFF_RETREAT;
    _isFleeNonWalkableArea = true;
    _fleeNonWalkableTimer = 0.0f;
    return _fixedPosition;
}

} // namespace Game
