/*
 * Makes a pet trail its owner at a wandering sideways offset while it bobs up and down. A
 * repeating timer picks a new offset, and Update eases towards it.
 */
#include "game/battle/pets/PetFollowCharacter.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "torvelin/health/HealthCore.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float WANDER_INTERVAL = 5.0f; ///< Seconds.

} // namespace

void PetFollowCharacter::Started()
{
    // Must come before the pet is detached, as the owner is found through the parents.
    _actorTransform = GetComponentInParent<Torvelin::HealthCore>()->GetTransform();
    GetTransform().SetParent(nullptr);
    RandomizeOffset();
    InvokeRepeating(WANDER_INTERVAL, WANDER_INTERVAL, [this] { RandomizeOffset(); });
}

void PetFollowCharacter::RandomizeOffset()
{
    const float distance = Random::Range(MinDistance, MaxDistance);
    const Vector2 direction = Random::InsideUnitCircle().Normalized();
    _randomOffset = Vector3(direction.X, 0.0f, direction.Y) * distance;
}

void PetFollowCharacter::Update()
{
    if (!_actorTransform) {
        return;
    }
    const float delta = Time::Delta();
    // At 0.02 seconds a frame this closes 2% of the gap, so a new offset causes no jump.
    _currentOffset = Lerp(_currentOffset, _randomOffset, delta);

    Vector3 target =
        _actorTransform->Position() + _actorTransform->Forward().Flat() * (FollowSpeed * delta) + _currentOffset;
    // With a HoverDistance of 1 the target swings from 1 below YDistance to 1 above it.
    target.Y += YDistance + HoverDistance * std::sin(Time::Now() * HoverSpeed);
    Transform& pet = GetTransform();
    pet.SetPosition(Lerp(pet.Position(), target, delta * FollowSpeed));
    if (CanRotate) {
        pet.SetRotation(Slerp(pet.Rotation(), _actorTransform->Rotation(), delta * RotationSpeed));
    }
}

} // namespace Game
