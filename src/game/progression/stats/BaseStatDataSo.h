#pragma once

#include "engine/assets/Asset.h"
#include "game/progression/stats/Stat.h"

namespace Game {

/// What one kind of fighter starts with. Only the `BaseValue` of each stat is read.
class BaseStatDataSo final : public Engine::Asset {
public:
    Stat MaxHealth;
    Stat Damage;
    Stat MovementSpeed;
    Stat CritChance;
    Stat CritDamage;
    Stat AttackSpeed;
    Stat CoinMultiplier;
    Stat XpMultiplier;
    Stat Heal;
};

} // namespace Game
