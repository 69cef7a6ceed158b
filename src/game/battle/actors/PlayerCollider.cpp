/*
 * Treats trigger entries and solid collisions alike: both end in Touch, which calls OnCollide if
 * the other collider has an ICollidable and otherwise does nothing.
 */
#include "game/battle/actors/PlayerCollider.h"

#include "engine/physics/Collider.h"
#include "torvelin/contact/ICollidable.h"

namespace Game {

using namespace Engine;

namespace {

void Touch(const Collider& other)
{
    if (const auto collidable = other.GetComponent<Torvelin::ICollidable>()) {
        collidable->OnCollide();
    }
}

} // namespace

void PlayerCollider::TriggerEntered(Collider& other) { Touch(other); }

void PlayerCollider::CollisionEntered(const Collision& collision) { Touch(*collision.Collider); }

} // namespace Game
