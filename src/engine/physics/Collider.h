#pragma once

#include "engine/core/Bounds.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Rigidbody;
struct ColliderProxy;
struct Shape;

/// Two solid colliders that touch, as one of them sees it.
struct Collision {
    Ref<Engine::Collider> Collider; ///< The other one.
    Vector3 Point;
    Vector3 Normal; ///< Points away from the other one.
};

/// A shape that follows its transform, on its object's layer: solid, or a trigger.
/// A trigger reports the solid colliders it meets, never other triggers; neither side needs a Rigidbody. Two solid
/// colliders report a collision when one of them is on a character or a freely simulated body.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// The body on this object or on its nearest ancestor; empty when there is none.
    Ref<Rigidbody> AttachedRigidbody() const;
    Bounds WorldBounds() const;
    /// The nearest point of the collider; `point` itself when that is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// False for a mesh that is only its surface.
    virtual bool IsConvex() const { return true; }
    /// The surface in world space, three corners a triangle. Round shapes give a prism that holds them.
    virtual std::vector<Vector3> Triangles() const;

    int Order() const override { return -100; }

protected:
    Collider();

    /// Tells the physics that a size has changed.
    void Reshape();

private:
    friend class CollisionWorld;

    /// The shape where the transform now puts it.
    virtual Shape WorldShape() const = 0;

    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

    std::unique_ptr<ColliderProxy> _proxy;
    bool _isTrigger = false;
};

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vector3 size = Vector3::One(), Vector3 center = {}) : _size(size), _center(center) {}

    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

private:
    Shape WorldShape() const override;

    Vector3 _size;
    Vector3 _center;
};

/// What spheres and capsules share. The radius grows with the largest scale across it.
class RoundCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

protected:
    RoundCollider(float radius, Vector3 center) : _radius(radius), _center(center) {}

private:
    float _radius;
    Vector3 _center;
};

/// A ball.
class SphereCollider final : public RoundCollider {
public:
    explicit SphereCollider(float radius = 0.5f, Vector3 center = {}) : RoundCollider(radius, center) {}

private:
    Shape WorldShape() const override;
};

/// A capsule along its object's up axis.
class CapsuleCollider final : public RoundCollider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, Vector3 center = {})
        : RoundCollider(radius, center), _height(height)
    {
    }

    /// From tip to tip; below twice the radius the capsule is a ball.
    float Height() const { return _height; }

private:
    Shape WorldShape() const override;

    float _height;
};

} // namespace Engine
