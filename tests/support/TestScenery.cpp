/*
 * Builds box scenery placed by its walkable surface, and logs contacts as text in the order they
 * arrive.
 */
#include "support/TestScenery.h"

namespace Testing {

using namespace Engine;

BoxCollider& AddBlock(Vector3 center, Vector3 size) { return AddCollider<BoxCollider>("Block", center, size); }

// The box is 1 high and centred at -0.5, which puts its top at 0.
BoxCollider& AddFloor(float side) { return AddCollider<BoxCollider>("Floor", {0, -0.5f, 0}, Vector3(side, 1, side)); }

BoxCollider& AddRamp(Vector3 foot, Vector3 top)
{
    // The box hangs half its height below the object's origin, so its top passes through the
    // midpoint. From (0, 0, 0) to (0, 3, 4) it is 5 long, about (0, 1.5, 2).
    auto& ramp =
        AddCollider<BoxCollider>("Ramp", (foot + top) * 0.5f, Vector3(4, 1, Distance(foot, top)), Vector3(0, -0.5f, 0));
    ramp.GetTransform().LookAt(top);
    return ramp;
}

void ContactLog::TriggerEntered(Collider& other)
{
    Lines.push_back("+" + other.GetObject().Name);
    OnTriggerEntered.Invoke(other);
}

void ContactLog::TriggerExited(Collider& other) { Lines.push_back("-" + other.GetObject().Name); }

void ContactLog::CollisionEntered(const Collision& collision)
{
    Lines.push_back("[" + collision.Collider->GetObject().Name);
    LastCollision = collision;
}

void ContactLog::CollisionExited(const Collision& collision)
{
    Lines.push_back("]" + collision.Collider->GetObject().Name);
}

} // namespace Testing
