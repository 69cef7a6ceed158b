/*
 * Moves a bot while it has nothing better to do, or while it has to get away from a stuck path or
 * the lava. Each action picks a point when it starts, passes it to the brain as the destination,
 * and on its ticks either renews that point or requests another state. RandomMoveAction and
 * FleeLavaAction both hand over to wandering when their time is up. The world origin serves as the
 * arena's centre throughout.
 */
#include "game/bots/states/RoamingActions.h"

#include "engine/core/Random.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "game/bots/brain/BotBrain.h"
#include "game/bots/brain/LavaEdge.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Game {

namespace {

constexpr float LOCK_TIME = 1.0f;
constexpr float WANDERING_SPEED = 0.4f; ///< Slower than this, a wandering bot is getting nowhere.
constexpr int FULL_TURN = 360;

constexpr float RANDOM_MOVE_DISTANCE = 5.0f;
constexpr float STALLED_SPEED = 0.2f;

constexpr float ESCAPE_SPREAD = 40.0f; ///< Degrees to either side of the way through the centre.
constexpr float ESCAPE_ARRIVAL_DISTANCE = 2.0f;

Vector3 Turned(Vector3 direction, float yaw) { return Quaternion::AngleAxis(yaw, Vector3::Up()) * direction; }

} // namespace

void WanderAction::ActionStart()
{
    ResetTimers();
    LockFor(LOCK_TIME);
    SetNewDestination();
}

void WanderAction::ActionUpdate()
{
    if (_brain.IsInLava()) {
        // In the lava, wandering gives way to a straight walk to the centre, and none of the
        // timers below advance.
        _brain.SetDestination(Vector3::Zero());
        return;
    }
    const float speed = AgentSpeed();
    if (_stabileTimer.Tick(speed < WANDERING_SPEED)) {
        SetNewDestination();
    }
    if (_brain.Pathfinding->ReachedEndOfPath() || speed <= WANDERING_SPEED) {
        SetNewDestination();
        return;
    }
    // The lingering timer gathers time only within FindNewPointDistance of the point, and only on
    // ticks that get past the speed check above.
    if (_brain.Pathfinding->RemainingDistance() > FindNewPointDistance) {
        return;
    }
    _destinationSetterUpdateTimer += Time::Delta();
    if (_destinationSetterUpdateTimer >= DestinatinationSetterUpdateInterval) {
        _destinationSetterUpdateTimer = 0.0f;
        SetNewDestination();
    }
}

void WanderAction::ResetTimers()
{
    _destinationSetterUpdateTimer = 0.0f;
    _stabileTimer.Reset();
}

void WanderAction::SetNewDestination() const { _brain.SetDestination(CalculateNewDestination()); }

Vector3 WanderAction::CalculateNewDestination() const
{
    const Vector3 position = _brain.GetPosition();
    const float distance = Random::Range(MinDistance, MaxDistance);
    const auto heading = static_cast<float>(Random::Range(0, FULL_TURN));
    const Vector3 point = position + Turned(Vector3::Forward(), heading) * distance;
    // A point in the lava is swapped for one from TowardsCentre at the same distance, so a bot
    // near the edge turns inwards instead of rolling again.
    return _brain.IsInLava(point) ? TowardsCentre(position, distance) : point;
}

void RandomMoveAction::ActionStart()
{
    _timer = 0.0f;
    const float x = Random::Range(-1.0f, 1.0f);
    const float z = Random::Range(-1.0f, 1.0f);
    // Normalizing makes every step equally long, whatever was rolled: x 0.3 and z 0.4 become 0.6
    // and 0.8, so the target lies 3 and 4 units away along the two axes.
    _steeringTarget = _brain.GetTransform().Position() + Vector3(x, 0.0f, z).Normalized() * RANDOM_MOVE_DISTANCE;
    LockFor(LOCK_TIME);
}

void RandomMoveAction::ActionUpdate()
{
    _timer += Time::Delta();
    if (_timer < _moveTime) {
        _brain.SetDestination(_steeringTarget);
    } else {
        Request(EnemyStates::Wander);
    }
    // This comes after the steering above, so in the lava the centre replaces the random target
    // for this tick.
    if (_brain.IsInLava()) {
        _brain.SetDestination(Vector3::Zero());
    }
    if (_brain.Body->Velocity().Length() < STALLED_SPEED) {
        Request(EnemyStates::FleeLava);
    }
}

void FleeLavaAction::ActionStart()
{
    // Rolled once per flight and kept, because a new roll on every tick would make the bot swerve.
    _randomPosition = GetRandomPositionInCircle();
    _brain.SetDestination(_randomPosition);
    _afterFleeTimer = AfterFleeTime;
}

void FleeLavaAction::ActionUpdate()
{
    _brain.SetDestination(_randomPosition);
    if (_brain.IsInLava()) {
        // Each tick in the lava restarts the full countdown, so it measures unbroken time outside.
        _afterFleeTimer = AfterFleeTime;
        return;
    }
    _afterFleeTimer -= Time::Delta();
    // Arriving ends the flight early, but only outside the lava, since the branch above has
    // returned otherwise.
    if (_afterFleeTimer <= 0.0f || Distance(_brain.GetPosition(), _randomPosition) <= ESCAPE_ARRIVAL_DISTANCE) {
        Request(EnemyStates::Wander);
    }
}

Vector3 FleeLavaAction::GetRandomPositionInCircle() const
{
    const float radius = Require(_brain.LavaCurrentRadius, "lava radius").Value();
    const Vector3 direction = Turned(-_brain.GetPosition().Normalized(), Random::Range(-ESCAPE_SPREAD, ESCAPE_SPREAD));
    // The distance counts from the centre, not from the bot, so the point lies on the far side.
    // With a radius of 20, a bot at x = 15 and no spread, it falls between x = -10 and x = -20.
    return direction * Random::Range(0.5f * radius, radius);
}

} // namespace Game
