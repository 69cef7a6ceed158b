/*
 * Keeps an autoplayed fighter's picture of the arena. Look rebuilds the rivals from scratch and
 * adds newly seen colliders to a memory that outlasts their time on the screen; Nearest searches
 * that memory from the position Look stored, and Ignore bars a thing from it. Look has to run
 * before Nearest, since it sets the position and drops the colliders that are gone.
 */
#include "drive/autoplay/Sight.h"

#include "content/battle/BattleShared.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/battle/actors/ActorHealth.h"

using namespace Engine;
using namespace Content;

namespace Drive {

namespace {

/// Further than the camera shows in any direction.
constexpr float HORIZON = 26.0f;
constexpr auto NOTICED =
    LayerMask::Of(Layer::FIGHTER, Layer::RESOURCE, Layer::CHEST, Layer::ITEM, Layer::REWARD, Layer::HEALTH);

bool IsOnScreen(const Camera& camera, Vector3 point)
{
    // A point behind the camera can also project into the unit square, so the depth has to be
    // positive too.
    const Vector3 shown = camera.WorldToViewportPoint(point);
    return shown.Z > 0.0f && shown.X >= 0.0f && shown.X <= 1.0f && shown.Y >= 0.0f && shown.Y <= 1.0f;
}

bool Holds(const std::vector<Ref<Collider>>& list, Ref<Collider> thing)
{
    return std::ranges::find(list, thing) != list.end();
}

} // namespace

void Sight::Look(const Game::ActorHealth& player)
{
    _position = player.GetTransform().Position();
    _rivals.clear();
    // Gone or disabled things have to leave here, because Nearest dereferences what is remembered
    // without a check.
    std::erase_if(_things, [](Ref<Collider> thing) { return !thing || !thing->IsActiveAndEnabled(); });

    const Camera& camera = *Camera::Main();
    for (const Ref<Collider> found : Physics::OverlapSphere(_position, HORIZON, NOTICED)) {
        if (&found->GetObject() == &player.GetObject() || !IsOnScreen(camera, found->GetTransform().Position())) {
            continue;
        }
        if (found->GetObject().Layer == Layer::FIGHTER) {
            _rivals.push_back(found->GetComponent<Game::ActorHealth>());
        } else if (!Holds(_things, found) && !Holds(_ignored, found)) {
            _things.push_back(found);
        }
    }
}

Ref<Collider> Sight::Nearest(LayerMask layers, float reach, const Filter& isWanted) const
{
    Ref<Collider> nearest;
    for (const Ref<Collider> thing : _things) {
        if (!layers.Has(thing->GetObject().Layer)) {
            continue;
        }
        const float distance = Distance(thing->GetTransform().Position(), _position);
        // `reach` shrinks to the best distance so far: with a reach of 10 and things at 7, 9 and
        // 4, the 7 is taken, the 9 passed over, and the 4 wins.
        if (distance < reach && isWanted(*thing)) {
            nearest = thing;
            reach = distance;
        }
    }
    return nearest;
}

void Sight::Ignore(Ref<Collider> thing)
{
    std::erase(_things, thing);
    // Erasing alone would not last: the next Look would see the thing on the screen and remember
    // it again.
    _ignored.push_back(thing);
}

} // namespace Drive
