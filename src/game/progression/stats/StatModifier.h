#pragma once

#include "engine/core/EnumNames.h"

namespace Game {

enum class StatType {
    Damage,
    Health,
    MovementSpeed,
    CritChance,
    CritDamage,
    AttackSpeed,
    CoinMultiplier,
    XpMultiplier,
    Heal
};
ENGINE_ENUM_NAMES(StatType, Damage, Health, MovementSpeed, CritChance, CritDamage, AttackSpeed, CoinMultiplier,
                  XpMultiplier, Heal)

enum class StatModifierType { Additive, PercentageAdditive };
ENGINE_ENUM_NAMES(StatModifierType, Additive, PercentageAdditive)

/// One change to one stat. It is shared, never copied: a perk's modifier sits in the stats of every fighter that has
/// it.
struct StatModifier {
    StatModifier(float value, StatModifierType modType, StatType type) : Value(value), ModType(modType), Type(type) {}

    /// Below, at or above 0, by the fields in order; 1 when `other` is null.
    int CompareTo(const StatModifier* other) const;

    float Value; ///< Percent points for PercentageAdditive.
    StatModifierType ModType;
    StatType Type;
    bool Timed = false;    ///< Removes itself after `Duration`.
    float Duration = 0.0f; ///< Seconds of real time.
};

} // namespace Game
