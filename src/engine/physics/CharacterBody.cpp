/*
 * Moves a capsule at its body's velocity through the solids around it. Step takes over outside
 * changes to the transform, lets Slide find how far the way really leads and records the outcome
 * in the pose, which Interpolate later blends into the transform. Slide hands the work to a Walk,
 * which advances in short strides, pushes the capsule out of what it overlaps after each, and then
 * looks for ground. A rotation set while walking waits in _wantedRotation until the next Step
 * consumes it.
 */
#include "engine/physics/CharacterBody.h"

#include "engine/physics/MeshShape.h"
#include "engine/physics/PhysicsSystem.h"

namespace Engine {

namespace {

constexpr float STRIDE_IN_RADII = 0.5f; ///< The farthest it moves before looking for walls again.
constexpr int MAX_STRIDES = 32;
constexpr int MAX_PUSHES = 12;
// Shallower overlaps are left alone, so that the pushing comes to an end.
constexpr float ALLOWED_OVERLAP = 1e-3f;
constexpr float STANDING_DISTANCE = 0.02f;

/// One step's move of a capsule among the solids round it.
class Walk {
public:
    // Gathers the solids once for the whole step. Move and Land look at nothing else, so `reach`
    // must cover the way, the drop to the ground and the pushes. A slope limit of 50 degrees gives
    // a least upward normal of about 0.643.
    Walk(const ColliderProxy& self, const Shape& capsule, float slopeLimit, const CollisionWorld& world, float reach,
         std::vector<const ColliderProxy*>& solids)
        : _capsule(capsule), _minGroundUp(std::cos(slopeLimit * DEG_TO_RAD)), _solids(solids)
    {
        solids.clear();
        const Bounds region = Grown(capsule.WorldBounds(), reach);
        world.SearchSolids(world.CollisionMask(self.Layer), region, [&](const ColliderProxy& solid) {
            // Leaves out the capsule itself and any other collider on the same body.
            if (solid.Body != self.Body) {
                solids.push_back(&solid);
            }
        });
    }

    Vector3 Center() const { return _capsule.Center; }
    bool HasHitCeiling() const { return _hasHitCeiling; }

    void Move(Vector3 way)
    {
        // With a radius of 0.5 a stride is at most 0.25, so a way of 0.6 takes three. Even no way
        // at all takes one, which frees a standing capsule from things that moved into it. Beyond
        // 32 strides they grow longer instead.
        const int strides = std::clamp(CeilToInt(way.Length() / (_capsule.Radius * STRIDE_IN_RADII)), 1, MAX_STRIDES);
        for (int stride = 0; stride < strides; ++stride) {
            const Vector3 before = _capsule.Center;
            _capsule.Center += way / static_cast<float>(strides);
            // Other bodies first, so that none can press it into a wall.
            PushOutOf(true);
            if (!LeaveScenery()) {
                // A wedge too tight to be pushed out of.
                _capsule.Center = before;
                // The old place may overlap something as well, so it gets its own round of pushes.
                // The rest of the way is given up.
                LeaveScenery();
                return;
            }
        }
    }

    /// Sets it down on ground at most `reach` below, and tells whether there is any.
    bool Land(float reach)
    {
        float drop = INFINITE;
        ForEachGap(reach, [&](const ColliderProxy& solid, const Gap& gap) {
            if (IsGround(solid, gap)) {
                // Turns the distance along the normal into one straight down: a gap of 0.1 over a
                // ramp whose normal has Y 0.8 closes after 0.125.
                drop = std::min(drop, gap.Distance / gap.Normal.Y);
            }
        });
        if (drop > reach) {
            return false;
        }
        // A tiny or negative drop means it already touches the ground, which counts as landed
        // without a move.
        if (drop > ALLOWED_OVERLAP) {
            Move(Vector3::Down() * drop);
        }
        return true;
    }

private:
    // Goes by shape and body alone, so a ball on a Rigidbody is a figure too.
    static bool IsFigure(const ColliderProxy& solid) { return solid.Body && solid.Geometry.What == Shape::Kind::Round; }

    /// Nobody stands on another's head.
    bool IsGround(const ColliderProxy& solid, const Gap& gap) const
    {
        return gap.Normal.Y >= _minGroundUp && !IsFigure(solid);
    }

    template <class Visitor>
    void ForEachGap(float reach, Visitor visit) const
    {
        const Bounds region = Grown(_capsule.WorldBounds(), reach);
        for (const ColliderProxy* solid : _solids) {
            if (solid->Box.Intersects(region)) {
                ForEachPiece(solid->Geometry, region,
                             [&](const Shape& piece) { visit(*solid, PenetrationOf(_capsule, piece)); });
            }
        }
    }

    bool LeaveScenery()
    {
        // Each push solves only the deepest overlap and may cause another, as in a corner between
        // two walls. Success needs a pass that finds nothing left.
        for (int push = 0; push < MAX_PUSHES; ++push) {
            if (!PushOutOf(false)) {
                return true;
            }
        }
        return false;
    }

    /// Leaves the deepest of the figures or of the other solids, and tells whether it was in one. Ground lifts it
    /// straight up and walls push it straight back, so it neither slips on a ramp nor creeps up a wall.
    bool PushOutOf(bool figures)
    {
        Gap deepest{.Distance = -ALLOWED_OVERLAP};
        const ColliderProxy* pusher = nullptr;
        ForEachGap(0.0f, [&](const ColliderProxy& solid, const Gap& gap) {
            if (IsFigure(solid) == figures && gap.Distance < deepest.Distance) {
                deepest = gap;
                pusher = &solid;
            }
        });
        if (pusher == nullptr) {
            return false;
        }
        const float depth = -deepest.Distance;
        const Vector3 sideways = deepest.Normal.Flat();
        if (IsGround(*pusher, deepest)) {
            // Lifts by more than the depth, because only part of the lift acts along the normal:
            // 0.1 deep at Y 0.8 takes 0.125.
            _capsule.Center.Y += depth / deepest.Normal.Y;
        } else if (figures) {
            const Vector3 away = sideways.Normalized();
            // Exactly above or below another figure there is no sideways direction, so a fixed one
            // separates them.
            _capsule.Center += (away == Vector3() ? Vector3::Right() : away) * depth;
        } else if (deepest.Normal.Y <= -_minGroundUp) {
            // The normal points down as steeply as ground would point up, so this is a ceiling.
            // Slide reads the flag to end a jump.
            _capsule.Center += deepest.Normal * depth;
            _hasHitCeiling = true;
        } else if (sideways != Vector3()) {
            // The normal's flat part is shorter than 1, so the push is lengthened to clear the
            // full depth. For a normal of (0.8, 0.6, 0) and a depth of 0.08 it moves 0.1 sideways,
            // of which 0.08 counts along the normal.
            _capsule.Center += sideways * (depth / sideways.SqrLength());
        }
        return true;
    }

    Shape _capsule;
    float _minGroundUp;
    const std::vector<const ColliderProxy*>& _solids;
    bool _hasHitCeiling = false;
};

} // namespace

const std::vector<CharacterBody*>& CharacterBody::All() { return PhysicsSystem::Instance().Characters; }

Rigidbody& CharacterBody::GetRigidbody() const
{
    // Looked up on first use, so the accessors do not depend on Created having run.
    if (!_body) {
        _body = GetObject().GetOrAdd<Rigidbody>();
    }
    return *_body;
}

// Comes from the proxy, so a new radius or scale shows only after the world has caught up.
float CharacterBody::Radius() const { return _capsule ? CollisionWorld::ProxyOf(*_capsule).Geometry.Radius : 0.0f; }

Vector3 CharacterBody::PlanarVelocity() const { return GetRigidbody().Velocity().Flat(); }

void CharacterBody::SetPlanarVelocity(Vector3 velocity)
{
    GetRigidbody().SetVelocity({velocity.X, VerticalVelocity(), velocity.Z});
}

float CharacterBody::VerticalVelocity() const { return GetRigidbody().Velocity().Y; }

void CharacterBody::SetVerticalVelocity(float velocity)
{
    GetRigidbody().SetVelocity(PlanarVelocity() + Vector3::Up() * velocity);
}

Quaternion CharacterBody::Rotation() const
{
    if (!IsWalking()) {
        return GetTransform().Rotation();
    }
    // Between steps the transform shows a blend, so the answer comes from the pose, once turns
    // made directly on the transform are taken over. A rotation still waiting for the next step
    // goes first.
    _pose.AdoptChanges(GetTransform());
    return _wantedRotation.value_or(_pose.Rotation());
}

void CharacterBody::SetRotation(const Quaternion& rotation)
{
    if (IsWalking()) {
        _wantedRotation = rotation;
    } else {
        GetTransform().SetRotation(rotation);
    }
}

void CharacterBody::Created()
{
    GetRigidbody().SetRotationFrozen(true);
    GetRigidbody().SetDriver(BodyDriver::Character);
    for (const Ref<CapsuleCollider>& capsule : GetObject().GetComponents<CapsuleCollider>()) {
        if (!capsule->IsTrigger()) {
            _capsule = capsule;
            return;
        }
    }
    _capsule = GetObject().Add<CapsuleCollider>();
    _capsule->SetCenter(Vector3::Up() * (_capsule->Height() * 0.5f));
}

void CharacterBody::Enabled()
{
    _pose.Reset(GetTransform());
    PhysicsSystem::Instance().Characters.push_back(this);
}

void CharacterBody::Disabled()
{
    _isGrounded = false;
    _wantedRotation.reset();
    std::erase(PhysicsSystem::Instance().Characters, this);
}

bool CharacterBody::IsWalking() const { return IsActiveAndEnabled() && _body && !_body->IsKinematic(); }

void CharacterBody::Step(float seconds)
{
    Transform& transform = GetTransform();
    if (!IsWalking() || !transform.Position().IsFinite()) {
        _wantedRotation.reset();
        // Keeps the pose on the transform while it rests, so that walking resumes from there.
        _pose.Reset(transform);
        return;
    }
    _pose.AdoptChanges(transform);
    const Vector3 way = Slide(_body->Velocity() * seconds);
    // Reads the velocity again, since Slide may have zeroed its vertical part. Dividing slows it
    // without ever reversing it: a drag of 2 over 0.02 seconds divides by 1.04.
    _body->SetVelocity(_body->Velocity() / (1.0f + _body->Drag * seconds));
    _pose.Advance(_pose.Position() + way, std::exchange(_wantedRotation, std::nullopt).value_or(_pose.Rotation()));
    // Puts the transform at the end of the step, so that characters stepped later meet this one
    // where it now is.
    _pose.Show(transform, 1.0f);
}

Vector3 CharacterBody::Slide(Vector3 way)
{
    CollisionWorld& world = PhysicsSystem::Instance().World;
    // Must come before the proxy is read, or the walk would use outdated shapes.
    world.CatchUp();
    if (!_capsule || !_capsule->IsActiveAndEnabled()) {
        _isGrounded = false;
        // Without an active capsule nothing can stop it, and it goes the whole way.
        return way;
    }
    const ColliderProxy& self = CollisionWorld::ProxyOf(*_capsule);
    // The proxy's shape is where the transform was shown, which may be a blend. The walk has to
    // start from the last step's position instead.
    const Shape start = self.Geometry.MovedBy(_pose.Position() - GetTransform().Position());
    Walk walk(self, start, SlopeLimit, world, way.Length() + SnapDistance + start.Radius, _nearbySolids);
    walk.Move(way);

    const bool isRising = way.Y > 0.0f;
    // While rising it does not look for ground, or a jump would be pulled back at once. On the
    // ground it follows drops up to SnapDistance; in the air it lands only within 0.02, so a fall
    // is not cut short.
    _isGrounded = !isRising && walk.Land(_isGrounded ? SnapDistance : STANDING_DISTANCE);
    if (isRising ? walk.HasHitCeiling() : _isGrounded) {
        SetVerticalVelocity(0.0f);
    }
    return walk.Center() - start.Center;
}

void CharacterBody::Interpolate(float fraction)
{
    if (IsWalking()) {
        _pose.AdoptChanges(GetTransform());
        _pose.Show(GetTransform(), fraction);
    }
}

} // namespace Engine
