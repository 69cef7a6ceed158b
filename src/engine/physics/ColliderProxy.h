#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Shape.h"

#include <cstdint>

namespace Engine {

class Collider;
class Rigidbody;

/// What a collider does in the world, which decides whom it can meet.
enum class ColliderRole {
    Trigger,
    Obstacle, ///< Solid, and nothing stops it: scenery, kinematic bodies, agents.
    Mover,    ///< Solid, on a character or a simulated body.
};

/// What the collision world knows of one collider, as of the last time it caught up.
struct ColliderProxy {
    static constexpr int UNLISTED = -1;

    Collider& Owner;
    std::uint64_t Id = 0; ///< Rises with creation; every order in the physics comes from it.
    Shape Geometry;
    Bounds Box;
    Ref<Rigidbody> Body;
    ColliderRole Role = ColliderRole::Obstacle;
    int Layer = 0;
    int Slot = UNLISTED; ///< Its place in the list of its role and layer. Unlisted while it has no usable shape.
    Vector3 SweepStart;  ///< Its centre at the last step.

    bool IsInWorld = false;
    bool IsStale = false;
    bool HasMoved = false;     ///< Since the last step.
    bool IsBeingPlaced = true; ///< Just enabled: where it was first put is no part of its way.
    bool IsSimulated = false;  ///< The simulation holds a copy of its shape.
};

} // namespace Engine
