#pragma once

#include "game/battle/actors/ActorHealth.h"

namespace Game {

/// The health of a simple target: it shows its damage, wobbles, and vanishes in a puff.
class AIHealth final : public ActorHealth {
public:
    Engine::Prefab DamageNumberPrefab;
    Engine::Prefab DeathEffect;

    void Die() override;

private:
    void Enabled() override;
    void Disabled() override;
    void ShowDamage(float change);

    Engine::Tween _takeDamageTween;
};

} // namespace Game
