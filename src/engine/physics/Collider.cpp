/*
 * Derives world-space shapes from collider settings and transforms, and tells the physics about
 * changes through each collider's proxy. Created numbers the proxy and links it to the transform's
 * moves; Enabled and Disabled put it into the world and take it out. Setters call Reshape, which
 * only marks the stored shape stale, whereas WorldBounds, ClosestPoint and Triangles compute a
 * current one on the spot.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {

constexpr int PRISM_SIDES = 12;

/// Upright walls round a convex outline, and the two lids.
std::vector<Vector3> Prism(const Shape& shape, const std::vector<Vector3>& outline, float halfHeight)
{
    const auto corner = [&](std::size_t index, float height) {
        // The index wraps round, so the last wall ends at the first corner.
        return shape.Center + shape.Rotation * (outline[index % outline.size()] + Vector3::Up() * height);
    };
    std::vector<Vector3> corners;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        corners.insert(corners.end(), {corner(i, -halfHeight), corner(i + 1, -halfHeight), corner(i, halfHeight),
                                       corner(i, halfHeight), corner(i + 1, -halfHeight), corner(i + 1, halfHeight)});
        // Each lid is a fan from corner 0, which gains a triangle from the third corner on. A box
        // gets 8 wall and 4 lid triangles, a 12-sided prism 24 and 20. The lower lid runs the
        // other way round so that it faces down.
        if (i >= 2) {
            corners.insert(corners.end(), {corner(0, halfHeight), corner(i - 1, halfHeight), corner(i, halfHeight),
                                           corner(0, -halfHeight), corner(i, -halfHeight), corner(i - 1, -halfHeight)});
        }
    }
    return corners;
}

} // namespace

Collider::Collider() : _proxy(new ColliderProxy{*this}) {}

// Defined here because the unique_ptr needs the complete ColliderProxy, which the header only
// declares.
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger)
{
    _isTrigger = isTrigger;
    // Needed although the shape stays the same, since the trigger flag decides the role the world
    // lists it under.
    Reshape();
}

Ref<Rigidbody> Collider::AttachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

Bounds Collider::WorldBounds() const { return WorldShape().WorldBounds(); }

Vector3 Collider::ClosestPoint(Vector3 point) const
{
    const Shape shape = WorldShape();
    const Bounds bounds = shape.WorldBounds();
    if (bounds.IsEmpty() || !point.IsFinite()) {
        return point;
    }
    // The way to the centre plus the full diagonal is farther than any point of the shape, so the
    // search cannot stop short of it.
    const float reach = Distance(point, bounds.Center()) + bounds.Size().Length();
    const Gap gap = GapBetween(Shape::Sphere(point, 0.0f), shape, reach);
    // A distance of zero or less means the point touches the shape or is inside, and it is
    // returned as it came.
    return gap.Distance > 0.0f && gap.Distance < INFINITE ? gap.Point : point;
}

std::vector<Vector3> Collider::Triangles() const
{
    const Shape shape = WorldShape();
    const Vector3 half = shape.HalfExtents;
    if (shape.What == Shape::Kind::Box) {
        return Prism(shape, {{-half.X, 0, -half.Z}, {-half.X, 0, half.Z}, {half.X, 0, half.Z}, {half.X, 0, -half.Z}},
                     half.Y);
    }
    // Pushes the corners out so that the flat sides touch the circle and the prism encloses it.
    // Twelve sides give cos 15°, so a radius of 0.5 puts the corners at about 0.518.
    const Vector3 spoke = Vector3::Forward() * (shape.Radius / std::cos(PI / PRISM_SIDES));
    std::vector<Vector3> outline;
    for (int side = 0; side < PRISM_SIDES; ++side) {
        outline.push_back(Quaternion::Euler(0.0f, 360.0f * side / PRISM_SIDES, 0.0f) * spoke);
    }
    // Adds the radius to make room for the round caps.
    return Prism(shape, outline, half.Y + shape.Radius);
}

void Collider::Reshape()
{
    // A collider outside the world has nothing to update; Enabled calls this again once it is in.
    if (!_proxy->IsInWorld) {
        return;
    }
    PhysicsSystem& physics = PhysicsSystem::Instance();
    physics.World.MarkStale(*_proxy);
    physics.Simulation.ColliderChanged(*_proxy);
}

void Collider::Created()
{
    CollisionWorld& world = PhysicsSystem::Instance().World;
    world.Number(*_proxy);
    // Stays connected while the collider is disabled; MarkStale ignores a proxy that is not in the
    // world.
    GetTransform().OnMoved.Connect(*this, [&world, &proxy = *_proxy] { world.MarkStale(proxy); });
}

void Collider::Enabled()
{
    _proxy->Body = AttachedRigidbody();
    PhysicsSystem::Instance().World.Add(*_proxy);
    // Has to follow Add, which sets the flag that Reshape checks.
    Reshape();
}

void Collider::Disabled()
{
    PhysicsSystem& physics = PhysicsSystem::Instance();
    // The simulation and the contacts are told while the proxy is still in the world.
    physics.Simulation.ColliderChanged(*_proxy);
    physics.Contacts.Remove(*_proxy);
    physics.World.Remove(*_proxy);
}

void Collider::Destroyed() { PhysicsSystem::Instance().Contacts.DeliverExitsOf(*this); }

void BoxCollider::SetSize(Vector3 size)
{
    _size = size;
    Reshape();
}

void BoxCollider::SetCenter(Vector3 center)
{
    _center = center;
    Reshape();
}

Shape BoxCollider::WorldShape() const
{
    const Transform& transform = GetTransform();
    return Shape::Box(transform.TransformPoint(_center), transform.Rotation(),
                      Scale(_size, transform.LossyScale()) * 0.5f);
}

void RoundCollider::SetRadius(float radius)
{
    _radius = radius;
    Reshape();
}

void RoundCollider::SetCenter(Vector3 center)
{
    _center = center;
    Reshape();
}

Shape SphereCollider::WorldShape() const
{
    const Vector3 scale = GetTransform().LossyScale();
    // A ball stays a ball under uneven scale: radius 0.5 at scale (1, -3, 2) becomes 1.5.
    const float largest = std::max({std::abs(scale.X), std::abs(scale.Y), std::abs(scale.Z)});
    return Shape::Sphere(GetTransform().TransformPoint(Center()), Radius() * largest);
}

Shape CapsuleCollider::WorldShape() const
{
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    // Width and height scale apart: radius 0.5 and height 2 at scale (2, 3, 1) become 1 and 6.
    return Shape::Capsule(transform.TransformPoint(Center()), transform.Rotation(),
                          Radius() * std::max(std::abs(scale.X), std::abs(scale.Z)), _height * scale.Y);
}

} // namespace Engine
