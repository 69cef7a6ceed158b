#pragma once

#include "game/progression/stats/Stat.h"

namespace Game {

class BaseStatDataSo;

/// The nine stats of one fighter.
class StatHolder {
public:
    /// Every stat is 0.
    StatHolder() = default;
    explicit StatHolder(const BaseStatDataSo& baseStats);

    /// After the three changing operations below; not when a stat is changed directly or a timed modifier ends.
    Engine::Signal<> OnStatsChanged;
    std::shared_ptr<Stat> MaxHealth = std::make_shared<Stat>();
    std::shared_ptr<Stat> Damage = std::make_shared<Stat>();
    std::shared_ptr<Stat> MovementSpeed = std::make_shared<Stat>();
    std::shared_ptr<Stat> CritChance = std::make_shared<Stat>();
    std::shared_ptr<Stat> CritDamage = std::make_shared<Stat>();
    std::shared_ptr<Stat> AttackSpeed = std::make_shared<Stat>();
    std::shared_ptr<Stat> CoinMultiplier = std::make_shared<Stat>();
    std::shared_ptr<Stat> XpMultiplier = std::make_shared<Stat>();
    std::shared_ptr<Stat> Heal = std::make_shared<Stat>();

    void AddStatModifier(const std::shared_ptr<StatModifier>& modifier);
    void RemoveStatModifier(const std::shared_ptr<StatModifier>& modifier);
    void ResetStats();

    /// Throws std::out_of_range for a value that is no StatType.
    const std::shared_ptr<Stat>& GetStatOfType(StatType type) const;
    float GetStatValue(StatType type) const { return GetStatOfType(type)->Value(); }
    /// The stat that `modifier` changes.
    Stat& TargetOf(const std::shared_ptr<StatModifier>& modifier) const;
};

} // namespace Game
