#pragma once

#include "engine/physics/BodyPose.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Force and Acceleration act for one physics step, the other two at once; Force and Impulse depend on the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Continuous keeps a fast body from passing through thin colliders.
enum class CollisionDetectionMode { Discrete, Continuous };

/// What moves a body that is not kinematic.
enum class BodyDriver { Simulation, Character, Agent };

/// Makes the solid colliders on and below its object one moving body. A kinematic body goes where its transform is put.
/// Any other is moved by the simulation, unless a CharacterBody or a PathAgent on its object drives it.
class Rigidbody final : public Component {
public:
    bool UseGravity = true;
    float Drag = 0.0f; ///< The share of the velocity lost in a second, roughly.
    float AngularDrag = 0.05f;

    bool IsKinematic() const { return _isKinematic; }
    /// Turning kinematic stops the body.
    void SetKinematic(bool isKinematic);
    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool IsRotationFrozen() const { return _isRotationFrozen; }
    /// Keeps the simulation from turning the body.
    void SetRotationFrozen(bool isFrozen);
    CollisionDetectionMode CollisionMode() const { return _collisionMode; }
    void SetCollisionMode(CollisionDetectionMode mode);
    BodyDriver Driver() const { return _driver; }
    void SetDriver(BodyDriver driver);

    // The transform's own; setting either on a moving body puts it there at once.
    Vector3 Position() const { return GetTransform().Position(); }
    void SetPosition(Vector3 position) { GetTransform().SetPosition(position); }
    const Quaternion& Rotation() const { return GetTransform().Rotation(); }
    void SetRotation(const Quaternion& rotation) { GetTransform().SetRotation(rotation); }

    /// A driver keeps this equal to its own velocity.
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);
    /// Degrees a second about each world axis.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 velocity);

    /// Changes the velocity at once. A kinematic body ignores forces.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Pushes away from `origin`, fading to nothing at `radius`; a radius of 0 never fades.
    void AddExplosionForce(float force, Vector3 origin, float radius, ForceMode mode = ForceMode::Force);

    int Order() const override { return -110; }

private:
    friend class Simulation;

    void Enabled() override;
    void Disabled() override;
    /// Tells the physics that what kind of body this is has changed.
    void Reclassify();

    BodyPose _pose;
    Vector3 _velocity;
    Vector3 _angularVelocity;
    float _mass = 1.0f;
    CollisionDetectionMode _collisionMode = CollisionDetectionMode::Discrete;
    BodyDriver _driver = BodyDriver::Simulation;
    bool _isKinematic = false;
    bool _isRotationFrozen = false;
};

/// Ties the body on its object to another like a shoulder: it may swing and twist from the pose it was enabled in.
/// The two bodies do not collide with each other.
class Joint final : public Component {
public:
    Ref<Rigidbody> ConnectedBody;    ///< Empty ties it to the world.
    Vector3 Anchor;                  ///< The pivot, in this object's space.
    Vector3 Axis = Vector3::Right(); ///< What it twists about, in this object's space.
    float SwingLimit = 40.0f;        ///< Degrees to either side.
    float TwistLimit = 20.0f;        ///< Degrees to either side.

private:
    friend class Simulation;

    void Enabled() override;
    void Disabled() override;

    // The pivot and its axes when the joint was enabled, in the connected body's space.
    Vector3 _connectedAnchor;
    Quaternion _connectedAxes;
};

} // namespace Engine
