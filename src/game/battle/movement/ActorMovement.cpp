/*
 * Turns and drives a fighter once per physics step from its move input. FixedUpdate gets one
 * direction from LookDirection and uses it for both facing and velocity, while the input's length
 * sets the speed. When hardly steered, the fighter faces the closest enemy if its detector has
 * one.
 */
#include "game/battle/movement/ActorMovement.h"

#include "engine/physics/CharacterBody.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/progression/stats/StatControllerCore.h"
#include "game/progression/stats/StatHelper.h"

namespace Game {

using namespace Engine;

namespace {

/// The length of input above which the actor counts as steered.
constexpr float MOVING_THRESHOLD = 0.01f;
constexpr float BODY_DRAG = 1.0f;

} // namespace

float ActorMovement::MaxSpeed() const { return StatControllerController->CurrentStats->MovementSpeed->Value(); }

bool ActorMovement::IsMoving() const { return _moveInput.Length() > MOVING_THRESHOLD; }

void ActorMovement::AddSpeedBoost() { StatHelper::AddModifierToStat(StatControllerController, SpeedBoostModifier); }

void ActorMovement::Started()
{
    Rigidbody& body = Actor->GetRigidbody();
    body.Drag = BODY_DRAG;
    body.AngularDrag = BODY_DRAG;
}

void ActorMovement::FixedUpdate()
{
    CharacterBody& actor = *Actor;
    const float step = Time::FixedDelta();
    const Vector3 direction = LookDirection();
    if (direction != Vector3::Zero()) {
        // Covers a share of the remaining turn: RotationSpeed 10 with a step of 0.02 covers a
        // fifth each time, so the turn slows as it closes in.
        actor.SetRotation(Slerp(actor.Rotation(), Quaternion::LookRotation(direction), RotationSpeed * step));
    }
    // A kinematic body still turns, but its velocities and _speed are left as they were.
    if (actor.GetRigidbody().IsKinematic()) {
        return;
    }

    const float maxSpeed = MaxSpeed();
    // Input (0.3, 0.4) has length 0.5 and gives half of maxSpeed; (1, 1), at about 1.41, is cut
    // back to maxSpeed.
    actor.SetPlanarVelocity(ClampLength(direction * (_moveInput.Length() * maxSpeed), maxSpeed));
    if (!actor.IsGrounded()) {
        actor.SetVerticalVelocity(actor.VerticalVelocity() + Physics::GRAVITY.Y * GravityMultiplier * step);
    }
    _speed = actor.PlanarVelocity().Length();
}

Vector3 ActorMovement::LookDirection() const
{
    if (IsMoving() || !Detector || !Detector->ClosestEnemy) {
        return Vector3(_moveInput.X, 0, _moveInput.Y).Normalized();
    }
    return (Detector->ClosestEnemy->GetTransform().Position() - Actor->GetTransform().Position()).Flat().Normalized();
}

} // namespace Game
