#pragma once

#include <memory>
#include <vector>

namespace Engine {

class CollisionWorld;
class Joint;
class Rigidbody;
struct ColliderProxy;

/// Moves the bodies that are neither kinematic nor driven. Its solver's world holds them and only the solids they have
/// come near, does not exist while there are none, and is built anew from the components whenever its cast changes.
class Simulation {
public:
    explicit Simulation(CollisionWorld& world);
    ~Simulation();

    void SetSimulated(Rigidbody& body, bool isSimulated);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    /// The collider was enabled, is being disabled or has another shape.
    void ColliderChanged(const ColliderProxy& proxy);

    void Step(float seconds);
    void Interpolate(float fraction);

private:
    class Solver;

    void Rebuild();
    void AdoptChanges();
    void Show(float fraction);

    CollisionWorld& _world;
    std::vector<Rigidbody*> _bodies; ///< Ancestors first, once the solver is built.
    std::vector<Joint*> _joints;
    std::unique_ptr<Solver> _solver;
};

} // namespace Engine
