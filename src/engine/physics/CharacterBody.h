#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <optional>

namespace Engine {

/// Walks its object through the world at the velocity it is given: up and down ramps, along walls, never pushed over.
/// It uses the Rigidbody and the solid CapsuleCollider of its object, and adds them when they are missing (a capsule
/// 2 high that stands on the origin). It applies no gravity itself, and rests while disabled or kinematic.
class CharacterBody final : public Component {
public:
    float SlopeLimit = 50.0f;  ///< Degrees; anything steeper is a wall.
    float SnapDistance = 0.3f; ///< How far it follows ground that drops away in one step.

    /// The enabled ones, oldest first.
    static const std::vector<CharacterBody*>& All();

    Rigidbody& GetRigidbody() const;
    /// The capsule's, in world units.
    float Radius() const;
    bool IsGrounded() const { return _isGrounded; }

    /// The horizontal part of the velocity.
    Vector3 PlanarVelocity() const;
    void SetPlanarVelocity(Vector3 velocity);
    /// Upwards; the ground takes away what points down.
    float VerticalVelocity() const;
    void SetVerticalVelocity(float velocity);
    /// Where it faces after the next physics step; the transform follows smoothly.
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);

    int Order() const override { return -90; }

private:
    friend class PhysicsSystem;

    void Created() override;
    void Enabled() override;
    void Disabled() override;

    bool IsWalking() const;
    void Step(float seconds);
    /// How far it really gets on `way`.
    Vector3 Slide(Vector3 way);
    void Interpolate(float fraction);

    Ref<CapsuleCollider> _capsule;
    mutable Ref<Rigidbody> _body;
    mutable BodyPose _pose;
    std::optional<Quaternion> _wantedRotation;
    std::vector<const ColliderProxy*> _nearbySolids; ///< Kept only for its memory.
    bool _isGrounded = false;
};

} // namespace Engine
