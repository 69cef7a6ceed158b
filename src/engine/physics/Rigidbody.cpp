/*
 * Holds a body's settings and velocities and tells the physics when they change what kind of body
 * it is. Setters that do so go through Reclassify, which has the simulation take the body in, let
 * it go or rebuild, while velocities are just stored for the next step. Joint records its pivot in
 * the connected body's space when enabled, then joins the simulation.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace {

constexpr float MIN_MASS = 1e-4f;

} // namespace

void Rigidbody::SetKinematic(bool isKinematic)
{
    if (std::exchange(_isKinematic, isKinematic) == isKinematic) {
        return;
    }
    _velocity = {};
    _angularVelocity = {};
    Reclassify();
}

void Rigidbody::SetMass(float mass)
{
    // Written so that NaN, which fails the comparison, also ends as MIN_MASS; AddForce divides by
    // the mass.
    _mass = mass > MIN_MASS ? mass : MIN_MASS;
    Reclassify();
}

void Rigidbody::SetRotationFrozen(bool isFrozen)
{
    _isRotationFrozen = isFrozen;
    Reclassify();
}

void Rigidbody::SetCollisionMode(CollisionDetectionMode mode)
{
    _collisionMode = mode;
    Reclassify();
}

void Rigidbody::SetDriver(BodyDriver driver)
{
    _driver = driver;
    Reclassify();
}

void Rigidbody::SetVelocity(Vector3 velocity)
{
    if (velocity.IsFinite()) {
        _velocity = velocity;
    }
}

void Rigidbody::SetAngularVelocity(Vector3 velocity)
{
    if (velocity.IsFinite()) {
        _angularVelocity = velocity;
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode)
{
    if (_isKinematic) {
        return;
    }
    const bool lastsAStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool dependsOnMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    // With a mass of 2 and steps of 0.02 s, a Force of 10 adds 10 * 0.02 / 2 = 0.1, an Impulse of
    // 10 adds 5.
    SetVelocity(_velocity + force * ((lastsAStep ? Time::FixedDelta() : 1.0f) / (dependsOnMass ? _mass : 1.0f)));
}

void Rigidbody::AddExplosionForce(float force, Vector3 origin, float radius, ForceMode mode)
{
    // The pieces of a broken model often share one origin, so go by where the collider is.
    const Ref<Collider> collider = GetComponentInChildren<Collider>();
    const Bounds bounds = collider ? collider->WorldBounds() : Bounds();
    const Vector3 away = (bounds.IsEmpty() ? Position() : bounds.Center()) - origin;
    // At the very origin there is no direction away, so the push goes up.
    const Vector3 direction = away.Normalized() == Vector3() ? Vector3::Up() : away.Normalized();
    // At a distance of 1 with a radius of 4 the share is 0.75.
    const float share = radius > 0.0f ? Clamp01(1.0f - away.Length() / radius) : 1.0f;
    AddForce(direction * (force * share), mode);
}

void Rigidbody::Enabled() { Reclassify(); }

void Rigidbody::Disabled()
{
    PhysicsSystem& physics = PhysicsSystem::Instance();
    physics.Simulation.SetSimulated(*this, false);
    physics.World.MarkStale(GetObject());
}

void Rigidbody::Reclassify()
{
    // Setters may run while the component is off; Enabled reports the final state later.
    if (!IsActiveAndEnabled()) {
        return;
    }
    PhysicsSystem& physics = PhysicsSystem::Instance();
    physics.Simulation.SetSimulated(*this, !_isKinematic && _driver == BodyDriver::Simulation);
    physics.World.MarkStale(GetObject());
}

void Joint::Enabled()
{
    _connectedAnchor = GetTransform().TransformPoint(Anchor);
    _connectedAxes = GetTransform().Rotation() * Quaternion::FromTo(Vector3::Right(), Axis);
    if (ConnectedBody) {
        const Quaternion toConnected = ConnectedBody->Rotation().Inverse();
        // Without a connected body the pivot stays in world space.
        _connectedAnchor = toConnected * (_connectedAnchor - ConnectedBody->Position());
        _connectedAxes = toConnected * _connectedAxes;
    }
    PhysicsSystem::Instance().Simulation.Add(*this);
}

void Joint::Disabled() { PhysicsSystem::Instance().Simulation.Remove(*this); }

} // namespace Engine
