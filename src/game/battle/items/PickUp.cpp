/*
 * Moves a pick-up through its life: a jump to the ground, a rest in which it can be collected, and
 * a flight to a magnet. LateUpdate drives the flight until Arrive delivers the pick-up and
 * despawns it, or until the magnet is gone.
 */
#include "game/battle/items/PickUp.h"

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float JUMP_POWER = 3.0f;
constexpr float JUMP_DURATION = 0.6f;

// Shares of the flight.
constexpr float SHRINK_START = 0.5f;
constexpr float ARRIVAL = 0.99f;

} // namespace

void PickUp::JumpTo(Vector3 landPoint)
{
    _isCollectable = false;
    Tweens::Jump(GetTransform(), landPoint, JUMP_POWER, 1, JUMP_DURATION).OnComplete([this] { _isCollectable = true; });
}

Vector3 PickUp::FindGround(Vector3 point, float above, float reach, LayerMask ignored)
{
    const auto hit = Physics::Raycast({point + Vector3::Up() * above, Vector3::Down()}, reach, ~ignored);
    return hit ? hit->Point : point;
}

// The jump is stopped first: left running, it would compete with LateUpdate for the position and
// make the item collectable again in mid-flight.
void PickUp::FlyTo(const Component& magnet)
{
    // The last kill pulls loot that is still jumping.
    Tweens::Kill(GetTransform());
    _t = 0.0f;
    _startPosition = GetTransform().Position();
    _destination = magnet;
    _isCollectable = false;
    _isBeingAttracted = true;
}

void PickUp::LateUpdate()
{
    if (!_isBeingAttracted) {
        return;
    }
    if (!_destination) {
        // Cleared before MagnetLost, which may start a new jump.
        _isBeingAttracted = false;
        MagnetLost(_startPosition);
        return;
    }
    _t += Time::Delta();
    const float share = _t / FLY_DURATION;
    const float eased = Eased(Ease::OutQuad, share);
    // The magnet's position is read anew each frame, so a moving magnet is still reached. Halfway
    // through the time, `eased` is 0.75: three quarters of the way, about 3.5 units above the
    // line.
    const Vector3 onLine = Lerp(_startPosition, _destination->GetTransform().Position(), eased);
    GetTransform().SetPosition(onLine + Vector3::Up() * (FLY_HEIGHT * std::sin(eased * PI)));
    GetTransform().SetLocalScale(1.0f - Eased(Ease::InBack, InverseLerp(SHRINK_START, 1.0f, share)));
    if (share >= ARRIVAL) {
        Arrive();
    }
}

void PickUp::Arrive()
{
    _isCollectable = false;
    _isBeingAttracted = false;
    // Delivery comes before the despawn because it still reads this object.
    Deliver();
    Pool::Despawn(GetObject());
}

void PickUp::Despawned() { _isBeingAttracted = false; }

} // namespace Game
