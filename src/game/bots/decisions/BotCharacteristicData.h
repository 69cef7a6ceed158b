#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace Game {

class ResourceCharacteristicData;
class SkillCharacteristicData;

/// Maps a trait of -3..3 to 0..1.
constexpr float NormalizeTrait(int trait)
{
    constexpr float MIN_DISTANCE = -3.0f;
    constexpr float MAX_DISTANCE = 3.0f;
    return Engine::Clamp01((static_cast<float>(trait) - MIN_DISTANCE) / (MAX_DISTANCE - MIN_DISTANCE));
}

/// Where a character's level and item levels lie within the ranges of a difficulty; -3..3 each.
class EquipmentModifierData final : public Engine::Asset {
public:
    int EquipmentModifier = 0;
    int LevelModifier = 0;

    float GetEquipmentModifierNormalizedValue() const { return NormalizeTrait(EquipmentModifier); }
    float GetLevelModifierNormalizedValue() const { return NormalizeTrait(LevelModifier); }
};

/// A bot's character: what makes bots of one kind behave differently.
class BotCharacteristicData final : public Engine::Asset {
public:
    float AttackPercentage = 0.0f; ///< The power score from which an enemy is attacked.
    float DamagePowerWeight = 0.0f;
    float HealthPowerWeight = 0.0f;
    ResourceCharacteristicData* ResourceData = nullptr;
    SkillCharacteristicData* SkillData = nullptr;
    Game::EquipmentModifierData* EquipmentModifierData = nullptr;
};

} // namespace Game
