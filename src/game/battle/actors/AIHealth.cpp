/*
 * Listens for health changes while enabled, answering a loss with a floating number and a shake,
 * and death with an effect and a deactivated object.
 */
#include "game/battle/actors/AIHealth.h"

#include "engine/effects/FloatingNumber.h"
#include "engine/scene/Pool.h"

namespace Game {

using namespace Engine;

namespace {

constexpr Vector3 NUMBER_OFFSET{0, 3, 0};
constexpr Vector3 DEATH_EFFECT_OFFSET{0, 1.25f, 0};
constexpr float SHAKE_DEGREES = 10.0f;
constexpr float SHAKE_DURATION = 0.5f;
constexpr int SHAKE_VIBRATO = 10;
constexpr float SHAKE_RANDOMNESS = 90.0f;

} // namespace

void AIHealth::Enabled() { OnHealthChanged.Connect(*this, &AIHealth::ShowDamage); }

void AIHealth::Disabled() { OnHealthChanged.Disconnect(*this, &AIHealth::ShowDamage); }

void AIHealth::ShowDamage(float change)
{
    // Healing and zero changes show nothing; a change of -12 goes on as the number 12.
    if (change >= 0.0f) {
        return;
    }
    FloatingNumber::Spawn(DamageNumberPrefab, GetTransform().Position() + NUMBER_OFFSET, -change);
    // Ends the previous shake first, so that quick hits do not leave two tweens turning the same
    // transform.
    _takeDamageTween.Kill();
    _takeDamageTween = Tweens::ShakeRotation(GetTransform(), Vector3::One() * SHAKE_DEGREES, SHAKE_DURATION,
                                             SHAKE_VIBRATO, SHAKE_RANDOMNESS, /*fadesOut=*/false);
}

// Replaces ActorHealth::Die without calling it, so OnDeathEvent is not invoked from here.
void AIHealth::Die()
{
    Pool::Spawn(DeathEffect, GetTransform().Position() + DEATH_EFFECT_OFFSET);
    GetObject().SetActive(false);
}

} // namespace Game
