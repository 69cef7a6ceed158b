/*
 * Moves the simulated bodies with Bullet and writes the results to their transforms. Simulation
 * keeps the lasting lists of bodies and joints, while a Solver is a throwaway build of Bullet's
 * world: a change to a body's kind, a joint or a copied collider drops it, and the next Step
 * builds another. Velocities and poses live in the Rigidbody, so a rebuild loses neither. Each
 * step brakes fast bodies, hands velocities to Bullet, copies nearby solids in, solves, and takes
 * the results back. Interpolate shows the bodies between steps without solving.
 */
#include "engine/physics/Simulation.h"

#include "engine/physics/BulletMath.inl"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/MeshShape.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/BroadphaseCollision/btSimpleBroadphase.h>
#include <btBulletDynamicsCommon.h>

namespace Engine {

namespace {

constexpr float FRICTION = 0.75f; ///< Of one side; the two are multiplied.
constexpr float HULL_MARGIN = 0.01f;
constexpr float LOOK_AROUND = 0.5f; ///< How near a body must come for a solid to join the solver's world.
constexpr float CORE_SHARE = 0.8f;  ///< Of a body's thickness: what sinks in deeper is past saving by contacts.
constexpr float SLEEP_SPEED = 0.1f;
constexpr int CONTACT_POOL_SIZE = 256;

// Counts the ancestors, 0 for a root. Rebuild sorts by this so that a parent is shown before its
// children, whose transforms move with it.
int DepthOf(const Rigidbody* body)
{
    int depth = 0;
    for (const Transform* above = body->GetTransform().Parent(); above != nullptr; above = above->Parent()) {
        ++depth;
    }
    return depth;
}

btDefaultCollisionConstructionInfo SmallPools()
{
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = CONTACT_POOL_SIZE;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = CONTACT_POOL_SIZE;
    return pools;
}

/// Makes Bullet's form of our shapes, and keeps them alive.
class ShapeStore {
public:
    template <class T, class... Args>
    T& Make(Args&&... args)
    {
        return static_cast<T&>(*_shapes.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // The pose is left out; callers apply it with PoseOf. Takes no Triangle, since anything but a
    // round shape or a box is read through Mesh.
    btCollisionShape& Copy(const Shape& shape)
    {
        if (shape.What == Shape::Kind::Round) {
            // Bullet's capsule height runs between the centres of the round ends: radius 0.5 and a
            // half core of 0.5 pass 1, not the full height of 2. A sphere passes 0.
            return Make<btCapsuleShape>(shape.Radius, shape.HalfExtents.Y * 2.0f);
        }
        if (shape.What == Shape::Kind::Box) {
            return Make<btBoxShape>(ToBullet(shape.HalfExtents));
        }
        const std::vector<Vector3>& vertices = shape.Mesh->Vertices();
        if (shape.What == Shape::Kind::Hull) {
            auto& hull = Make<btConvexHullShape>();
            // Bullet adds the margin around the points, so the hull grows by this much. It is set
            // before the bounds are computed, as they include it.
            hull.setMargin(HULL_MARGIN);
            for (const Vector3 vertex : vertices) {
                hull.addPoint(ToBullet(vertex), false);
            }
            hull.recalcLocalAabb();
            return hull;
        }
        const std::vector<std::uint32_t>& indices = shape.Mesh->Indices();
        if (indices.empty()) {
            return Make<btEmptyShape>();
        }
        btTriangleMesh& mesh = *_meshes.emplace_back(std::make_unique<btTriangleMesh>());
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            mesh.addTriangle(ToBullet(vertices[indices[i]]), ToBullet(vertices[indices[i + 1]]),
                             ToBullet(vertices[indices[i + 2]]));
        }
        return Make<btBvhTriangleMeshShape>(&mesh, false);
    }

private:
    // The triangle shapes point to these, so they are declared first and destroyed last.
    std::vector<std::unique_ptr<btTriangleMesh>> _meshes;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
};

} // namespace

/// One build of Bullet's world.
class Simulation::Solver {
public:
    explicit Solver(const CollisionWorld& colliders) : _colliders(colliders)
    {
        _world.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }

    ~Solver()
    {
        // Removal also clears the bodies' references to the constraint, which must be gone before
        // the bodies are destroyed.
        for (const Tie& tie : _ties) {
            _world.removeConstraint(tie.Constraint.get());
        }
        // The proxies must still exist here. A flag left set would keep the next solver from
        // copying the solid.
        for (ColliderProxy* proxy : _copied) {
            proxy->IsSimulated = false;
        }
    }

    // Builds one compound from the body's listed, solid, convex colliders. Surfaces are left out,
    // and so are colliders below it that belong to another body.
    void AddBody(Rigidbody& owner)
    {
        std::vector<ColliderProxy*> parts;
        Bounds extent;
        for (const Ref<Collider>& collider : owner.GetComponentsInChildren<Collider>()) {
            ColliderProxy& proxy = CollisionWorld::ProxyOf(*collider);
            if (proxy.Slot != ColliderProxy::UNLISTED && proxy.Body == &owner && !collider->IsTrigger() &&
                collider->IsConvex()) {
                parts.push_back(&proxy);
                extent.Include(proxy.Box);
            }
        }
        // The colliders stand where the transform shows the body, which may lag behind its pose.
        const Vector3 center = parts.empty() ? owner.Position() : extent.Center();
        // The middle of the colliders' bounds serves as the centre of mass. The parts are placed
        // relative to it, since Bullet turns a body about its own origin.
        const btTransform toBody = ToBullet(center, owner.Rotation()).inverse();
        auto& compound = _shapes.Make<btCompoundShape>(false);
        float thickness = INFINITE;
        for (ColliderProxy* part : parts) {
            compound.addChildShape(toBody * PoseOf(*part), &CopyShape(*part));
            thickness = std::min(thickness, part->Geometry.Thickness());
        }

        btCollisionShape& shape =
            parts.empty() ? _shapes.Make<btEmptyShape>() : static_cast<btCollisionShape&>(compound);
        // Without colliders the mass stands in for the inertia; with zero, Bullet would treat the
        // body as unable to turn.
        btVector3 inertia = ToBullet(Vector3::One() * owner.Mass());
        if (!parts.empty()) {
            compound.calculateLocalInertia(owner.Mass(), inertia);
        }
        Body& body = _bodies.emplace_back(&owner, std::make_unique<btRigidBody>(owner.Mass(), nullptr, &shape, inertia),
                                          owner.Rotation().Inverse() * (center - owner.Position()),
                                          parts.empty() ? 0.0f : extent.Size().Length() * 0.5f, thickness);
        body.Native->setAngularFactor(owner.IsRotationFrozen() ? 0.0f : 1.0f);
        body.Native->setSleepingThresholds(SLEEP_SPEED, SLEEP_SPEED);
        Enter(*body.Native, owner.GetObject().Layer);
        Place(body);
    }

    // Needs the bodies added first. A joint whose own body is not simulated is skipped.
    void AddJoint(const Joint& joint)
    {
        const Body* body = Find(joint.GetComponent<Rigidbody>().Get());
        if (body == nullptr) {
            return;
        }
        // Bullet's bodies carry no scale and count from the centre of mass: an anchor at height 1
        // under a scale of 2, with the centre at 0.5, lands at 1.5.
        const Vector3 anchor = Scale(joint.Anchor, joint.GetTransform().LossyScale()) - body->CenterOfMass;
        // The constraint twists about its frame's X, so X is turned onto Axis.
        const btTransform frame = ToBullet(anchor, Quaternion::FromTo(Vector3::Right(), joint.Axis));
        const Body* other = Find(joint.ConnectedBody.Get());
        btRigidBody& otherNative = other ? *other->Native : _ground;
        const btTransform otherFrame =
            ToBullet(joint._connectedAnchor - (other ? other->CenterOfMass : Vector3()), joint._connectedAxes);

        // A connected body that is not simulated is replaced by the fixed ground;
        // FollowUnsimulated puts the frame into the world before the first solve.
        Tie& tie =
            _ties.emplace_back(std::make_unique<btConeTwistConstraint>(*body->Native, otherNative, frame, otherFrame),
                               other ? nullptr : joint.ConnectedBody, otherFrame);
        tie.Constraint->setLimit(joint.SwingLimit * DEG_TO_RAD, joint.SwingLimit * DEG_TO_RAD,
                                 joint.TwistLimit * DEG_TO_RAD);
        _world.addConstraint(tie.Constraint.get(), true);
    }

    void Step(float seconds)
    {
        // Braking changes the velocity that HandOver passes on, and HandOver may wake the body, so
        // both come before the check for nearby solids.
        for (Body& body : _bodies) {
            if (body.Owner->CollisionMode() == CollisionDetectionMode::Continuous) {
                BrakeAtSolids(body, seconds);
            }
            HandOver(body, seconds);
            if (body.Native->isActive()) {
                CopySolidsNear(body, seconds);
            }
        }
        FollowUnsimulated();
        // With 0 substeps Bullet takes one step of exactly `seconds` rather than splitting it into
        // fixed steps of its own.
        _world.stepSimulation(seconds, 0);
        for (Body& body : _bodies) {
            TakeBack(body);
        }
    }

    /// Someone else has moved the body.
    void Teleport(const Rigidbody& owner) { Place(*Find(&owner)); }

private:
    struct Body {
        Rigidbody* Owner;
        std::unique_ptr<btRigidBody> Native;
        Vector3 CenterOfMass; ///< From the object's origin, along its axes.
        float Reach;          ///< From the centre of mass.
        float Thickness;      ///< Of its thinnest collider.
    };

    /// A solid that is not simulated itself.
    struct Solid {
        const ColliderProxy* Proxy;
        std::unique_ptr<btRigidBody> Native;
    };

    struct Tie {
        std::unique_ptr<btConeTwistConstraint> Constraint;
        Ref<Rigidbody> Carrier; ///< The connected body, when it is not simulated.
        btTransform CarriedFrame;
    };

    static btTransform PoseOf(const ColliderProxy& proxy)
    {
        return ToBullet(proxy.Geometry.Center, proxy.Geometry.Rotation);
    }

    const Body* Find(const Rigidbody* owner) const
    {
        const auto found = std::ranges::find(_bodies, owner, &Body::Owner);
        return found == _bodies.end() ? nullptr : &*found;
    }

    btCollisionShape& CopyShape(ColliderProxy& proxy)
    {
        proxy.IsSimulated = true;
        _copied.push_back(&proxy);
        return _shapes.Copy(proxy.Geometry);
    }

    void Enter(btRigidBody& native, int layer)
    {
        native.setFriction(FRICTION);
        _world.addRigidBody(&native, static_cast<int>(LayerMask::Of(layer).Bits),
                            static_cast<int>(_colliders.CollisionMask(layer).Bits));
    }

    static void Place(const Body& body)
    {
        const BodyPose& pose = body.Owner->_pose;
        const Vector3 center = pose.Position() + pose.Rotation() * body.CenterOfMass;
        // A position that is not finite would spread through the solver, so the body stays where
        // it was.
        if (center.IsFinite()) {
            body.Native->setCenterOfMassTransform(ToBullet(center, pose.Rotation()));
            body.Native->activate();
        }
    }

    static void HandOver(const Body& body, float seconds)
    {
        const Rigidbody& owner = *body.Owner;
        btRigidBody& native = *body.Native;
        // Bullet leaves sleeping bodies alone, so one that has been given a velocity, by AddForce
        // for example, is woken first.
        if (!native.isActive() && (owner._velocity != Vector3() || owner._angularVelocity != Vector3())) {
            native.activate();
        }
        const float spinKept = owner.IsRotationFrozen() ? 0.0f : 1.0f / (1.0f + owner.AngularDrag * seconds);
        // Dividing cannot reverse the velocity, however large the drag. With a Drag of 1 and steps
        // of 0.02 s, each step keeps 1 / 1.02, about 98%.
        native.setLinearVelocity(ToBullet(owner._velocity / (1.0f + owner.Drag * seconds)));
        native.setAngularVelocity(ToBullet(owner._angularVelocity * (DEG_TO_RAD * spinKept)));
        native.setGravity(ToBullet(owner.UseGravity ? Physics::GRAVITY : Vector3()));
    }

    static void TakeBack(const Body& body)
    {
        Rigidbody& owner = *body.Owner;
        owner._velocity = FromBullet(body.Native->getLinearVelocity());
        owner._angularVelocity = FromBullet(body.Native->getAngularVelocity()) * RAD_TO_DEG;
        const Quaternion rotation = FromBullet(body.Native->getOrientation());
        const Vector3 center = FromBullet(body.Native->getCenterOfMassPosition());
        owner._pose.Advance(center - rotation * body.CenterOfMass, rotation);
    }

    /// Lets a fast body get no farther this step than the first solid on its way. Bullet does that for no compound.
    void BrakeAtSolids(const Body& body, float seconds) const
    {
        Rigidbody& owner = *body.Owner;
        const float length = owner._velocity.Length() * seconds;
        // After a shorter step contacts can still push the body out. At 20 a second, 0.02 s covers
        // 0.4, so a ball of radius 0.1 goes on to the sweep.
        if (length <= body.Thickness) {
            return;
        }
        const Vector3 direction = owner._velocity.Normalized();
        // Smaller than the body, so the body ends slightly sunk in and contacts form: a ball of
        // radius 0.1 has a core of 0.08 and stops 0.02 deep.
        const Shape core =
            Shape::Sphere(FromBullet(body.Native->getCenterOfMassPosition()), body.Thickness * CORE_SHARE);
        Impact first{length};
        const LayerMask layers = _colliders.CollisionMask(owner.GetObject().Layer);
        _colliders.SearchSolids(layers, Grown(core.WorldBounds(), length), [&](const ColliderProxy& solid) {
            if (solid.Body != &owner) {
                first = Sweep(core, direction, first.Distance, solid.Geometry).value_or(first);
            }
        });
        // Scales down the velocity into the surface and keeps the rest. A fall at 20 that meets
        // the floor after 0.1 of its 0.4 goes on at 5. Without a hit the normal is zero and
        // nothing changes.
        owner._velocity -= first.Normal * (Dot(owner._velocity, first.Normal) * (1.0f - first.Distance / length));
    }

    // Solids are copied in as bodies come near and stay for the life of this solver. Colliders of
    // simulated bodies are skipped, including the surfaces AddBody left out.
    void CopySolidsNear(const Body& body, float seconds)
    {
        const Vector3 center = FromBullet(body.Native->getCenterOfMassPosition());
        const float reach = body.Reach + body.Owner->_velocity.Length() * seconds + LOOK_AROUND;
        const LayerMask layers = _colliders.CollisionMask(body.Owner->GetObject().Layer);
        _colliders.SearchSolids(layers, Grown({center, center}, reach), [this](ColliderProxy& proxy) {
            if (proxy.IsSimulated || Find(proxy.Body.Get()) != nullptr) {
                return;
            }
            Solid& solid =
                _solids.emplace_back(&proxy, std::make_unique<btRigidBody>(0.0f, nullptr, &CopyShape(proxy)));
            solid.Native->setWorldTransform(PoseOf(proxy));
            Enter(*solid.Native, proxy.Layer);
        });
    }

    void FollowUnsimulated()
    {
        bool hasAnyMoved = false;
        for (const Solid& solid : _solids) {
            if (solid.Proxy->HasMoved && solid.Proxy->Slot != ColliderProxy::UNLISTED) {
                solid.Native->setWorldTransform(PoseOf(*solid.Proxy));
                hasAnyMoved = true;
            }
        }
        for (const Tie& tie : _ties) {
            if (tie.Carrier) {
                const btTransform carrier = ToBullet(tie.Carrier->Position(), tie.Carrier->Rotation());
                tie.Constraint->setFrames(tie.Constraint->getAFrame(), carrier * tie.CarriedFrame);
                hasAnyMoved = true;
            }
        }
        // Bullet does not wake a sleeping body when a static one is moved from under it.
        if (hasAnyMoved) {
            for (const Body& body : _bodies) {
                body.Native->activate();
            }
        }
    }

    const CollisionWorld& _colliders;
    std::vector<ColliderProxy*> _copied;

    // Ahead of the world, whose destructor still reads them.
    ShapeStore _shapes;
    // Stands for the world in joints; it is not added to `_world` and stays at the origin.
    btRigidBody _ground{0.0f, nullptr, nullptr};
    std::vector<Body> _bodies;
    std::vector<Solid> _solids;
    std::vector<Tie> _ties;

    btDefaultCollisionConfiguration _configuration{SmallPools()};
    btCollisionDispatcher _dispatcher{&_configuration};
    btSimpleBroadphase _broadphase; ///< The tree broadphase orders its nodes by address, which would not repeat.
    btSequentialImpulseConstraintSolver _constraintSolver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_constraintSolver, &_configuration};
};

Simulation::Simulation(CollisionWorld& world) : _world(world) {}

Simulation::~Simulation() = default;

void Simulation::SetSimulated(Rigidbody& body, bool isSimulated)
{
    const bool wasSimulated = std::ranges::find(_bodies, &body) != _bodies.end();
    if (isSimulated || wasSimulated) {
        // Dropped even for a body already listed, as AddBody reads its mass, layer and frozen
        // rotation once.
        _solver.reset();
    }
    if (!isSimulated) {
        std::erase(_bodies, &body);
    } else if (!wasSimulated) {
        body._pose.Reset(body.GetTransform());
        _bodies.push_back(&body);
    }
}

void Simulation::Add(Joint& joint)
{
    _joints.push_back(&joint);
    _solver.reset();
}

void Simulation::Remove(Joint& joint)
{
    std::erase(_joints, &joint);
    _solver.reset();
}

void Simulation::ColliderChanged(const ColliderProxy& proxy)
{
    // A collider without a copy still matters when its body is simulated, as the compound may have
    // to take it in.
    if (proxy.IsSimulated || std::ranges::find(_bodies, proxy.Body.Get()) != _bodies.end()) {
        _solver.reset();
    }
}

void Simulation::Step(float seconds)
{
    if (_bodies.empty()) {
        return;
    }
    // Colliders are brought up to date and outside moves adopted before a rebuild, which reads
    // both.
    _world.CatchUp();
    AdoptChanges();
    if (!_solver) {
        Rebuild();
    }
    _solver->Step(seconds);
    Show(1.0f);
}

void Simulation::Interpolate(float fraction)
{
    // Moves made since the last step are taken in first, or Show would overwrite them.
    AdoptChanges();
    Show(fraction);
}

void Simulation::Rebuild()
{
    std::ranges::stable_sort(_bodies, {}, DepthOf);
    _solver = std::make_unique<Solver>(_world);
    for (Rigidbody* body : _bodies) {
        _solver->AddBody(*body);
    }
    for (const Joint* joint : _joints) {
        _solver->AddJoint(*joint);
    }
}

void Simulation::AdoptChanges()
{
    for (Rigidbody* body : _bodies) {
        // The pose adopts a move even without a solver, since a rebuild starts from it. An
        // existing solver holds each listed body, because SetSimulated drops it whenever the list
        // changes.
        if (body->_pose.AdoptChanges(body->GetTransform()) && _solver) {
            _solver->Teleport(*body);
        }
    }
}

void Simulation::Show(float fraction)
{
    for (Rigidbody* body : _bodies) {
        body->_pose.Show(body->GetTransform(), fraction);
    }
}

} // namespace Engine
