/*
 * Owns a fighter's nine stats and finds the one that a modifier's type names. Adding and removing
 * go through TargetOf to that Stat, which recalculates first; the holder's OnStatsChanged follows,
 * so its listeners read the new value.
 */
#include "game/progression/stats/StatHolder.h"

#include "game/progression/stats/BaseStatDataSo.h"

#include <stdexcept>

using namespace Engine;

namespace Game {

namespace {

// Takes the number alone: modifiers in the authored asset are left behind, and changes during play
// never reach the asset, which several fighters can share.
std::shared_ptr<Stat> FreshStat(const Stat& authored) { return std::make_shared<Stat>(authored.BaseValue); }

} // namespace

StatHolder::StatHolder(const BaseStatDataSo& baseStats)
    : MaxHealth(FreshStat(baseStats.MaxHealth)), Damage(FreshStat(baseStats.Damage)),
      MovementSpeed(FreshStat(baseStats.MovementSpeed)), CritChance(FreshStat(baseStats.CritChance)),
      CritDamage(FreshStat(baseStats.CritDamage)), AttackSpeed(FreshStat(baseStats.AttackSpeed)),
      CoinMultiplier(FreshStat(baseStats.CoinMultiplier)), XpMultiplier(FreshStat(baseStats.XpMultiplier)),
      Heal(FreshStat(baseStats.Heal))
{
}

void StatHolder::AddStatModifier(const std::shared_ptr<StatModifier>& modifier)
{
    TargetOf(modifier).AddModifier(modifier);
    OnStatsChanged.Invoke();
}

void StatHolder::RemoveStatModifier(const std::shared_ptr<StatModifier>& modifier)
{
    TargetOf(modifier).RemoveModifier(modifier);
    OnStatsChanged.Invoke();
}

void StatHolder::ResetStats()
{
    // The stats are listed by hand, so a new one has to be added here, in the constructor and in
    // GetStatOfType. The holder's signal comes once, after the last reset.
    for (const auto& stat :
         {MaxHealth, Damage, MovementSpeed, CritChance, CritDamage, AttackSpeed, CoinMultiplier, XpMultiplier, Heal}) {
        stat->Reset();
    }
    OnStatsChanged.Invoke();
}

// Health maps to MaxHealth. The reference is to the holder's own member, so copy the pointer to
// keep the Stat beyond the holder's life.
const std::shared_ptr<Stat>& StatHolder::GetStatOfType(StatType type) const
{
    switch (type) {
    case StatType::Damage:
        return Damage;
    case StatType::Health:
        return MaxHealth;
    case StatType::MovementSpeed:
        return MovementSpeed;
    case StatType::CritChance:
        return CritChance;
    case StatType::CritDamage:
        return CritDamage;
    case StatType::AttackSpeed:
        return AttackSpeed;
    case StatType::CoinMultiplier:
        return CoinMultiplier;
    case StatType::XpMultiplier:
        return XpMultiplier;
    case StatType::Heal:
        return Heal;
    }
    // Reached only by a number cast to StatType that matches no case above.
    throw std::out_of_range(Format("Argument \"type\" is out of range: {}", static_cast<int>(type)));
}

Stat& StatHolder::TargetOf(const std::shared_ptr<StatModifier>& modifier) const
{
    // Const protects the holder's pointers, not the Stat behind them, so callers may change what
    // is returned.
    return Require(GetStatOfType(Require(modifier.get(), "stat modifier").Type).get(), "stat");
}

} // namespace Game
