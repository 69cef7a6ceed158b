/*
 * Makes pick-ups and obstacles react to their first touch and ignore later ones. OnCollide sets a
 * flag, spawns the optional effect slightly above the object, does the base's own step and then
 * calls the hook a derived class fills in. Started gives a collectible its optional hover and
 * spin.
 */
#include "torvelin/contact/Collidables.h"

#include "engine/effects/Spin.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tween.h"
#include "torvelin/events/GameEvent.h"

using namespace Engine;

namespace Torvelin {

namespace {

constexpr Vector3 EFFECT_OFFSET{0, 0.25f, 0};

void SpawnAbove(const Prefab& effect, const Transform& place)
{
    if (effect) {
        // The effect keeps its prefab's rotation, so a turned object does not tilt it.
        Pool::Spawn(effect, place.Position() + EFFECT_OFFSET, effect.Sample().GetTransform().Rotation());
    }
}

} // namespace

void CollectibleCore::Started()
{
    if (HoverEffect) {
        // The target is absolute: a model at local Y 1 with a HoverDistance of 0.25 swings between
        // 1 and 1.25.
        Tweens::LocalMoveY(*Model, Model->LocalPosition().Y + HoverDistance, HoverDuration)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::FOREVER, LoopType::Yoyo);
    }
    if (Rotation) {
        auto& spin = Model->GetObject().GetOrAdd<Spin>();
        spin.Axis = Vector3::Up();
        spin.UsesWorldAxis = true;
        spin.DegreesPerSecond = RotationSpeed;
    }
}

void CollectibleCore::OnCollide()
{
    // Set before anything else, so a touch that arrives while the effect or the hook runs is
    // ignored too.
    if (std::exchange(_isCollected, true)) {
        return;
    }
    SpawnAbove(CollectFx, GetTransform());
    if (DisableOnCollect) {
        GetObject().SetActive(false);
    }
    // With DisableOnCollect the object is already inactive when the hook runs.
    AfterCollected();
}

void ObstacleCore::OnCollide()
{
    if (std::exchange(_isHarmless, true)) {
        return;
    }
    SpawnAbove(HitFx, GetTransform());
    Require(HitEvent, "HitEvent").Raise(&GetObject());
    AfterHitting();
}

} // namespace Torvelin
