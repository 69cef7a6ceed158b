/*
 * Spins and hovers until a fighter who can use it enters the trigger, then heals that fighter,
 * plays its sound and effect, shrinks and is destroyed. A fighter who is dead or at full health
 * leaves it in place for a later one.
 */
#include "game/battle/collectibles/HealthCollectible.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/movement/JoystickMovement.h"
#include "game/progression/stats/StatControllerCore.h"
#include "torvelin/audio/SfxPlayer.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float SHRINK_DURATION = 0.25f;

} // namespace

void HealthCollectible::Created()
{
    _initialY = GetTransform().Position().Y;
    CollectSfxPlayer->GetTransform().SetParent(nullptr);
}

void HealthCollectible::Update()
{
    GetTransform().Rotate({0.0f, RotationSpeed * Time::Delta(), 0.0f});
    Vector3 position = GetTransform().Position();
    // Measured from the starting height, not the current one, so the offsets do not add up: with a
    // HoverHeight of 0.2 it stays within 0.2 above and below.
    position.Y = _initialY + HoverHeight * std::sin(Time::Now() * HoverSpeed);
    GetTransform().SetPosition(position);
}

void HealthCollectible::TriggerEntered(Collider& other)
{
    const Ref<ActorHealth> health = other.GetComponent<ActorHealth>();
    // The object lives on for the 0.25 seconds of shrinking, and the flag keeps a second touch in
    // that time from healing again.
    if (_isCollected || !health || health->IsDead() || health->HealthPercentage() >= 1.0f) {
        return;
    }
    if (PlayerExclusive && !other.GetComponent<JoystickMovement>()) {
        return;
    }
    health->Heal(health->StatsController->CurrentStats->GetStatValue(StatType::Heal));
    _isCollected = true;
    Collect();
}

void HealthCollectible::Collect()
{
    CollectSfxPlayer->Play();
    Pool::Spawn(CollectEffect, GetTransform().Position());
    Tweens::Scale(GetTransform(), 0.0f, SHRINK_DURATION).SetEase(Ease::InBack).OnComplete([this] {
        GetObject().Destroy();
    });
}

} // namespace Game
