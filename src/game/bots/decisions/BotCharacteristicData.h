#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace Game {

enum class ResourceType;

/// The range of a character's traits.
namespace Trait {
inline constexpr int MIN_DISTANCE = -3;
inline constexpr int MAX_DISTANCE = 3;
} // namespace Trait

/// Maps a trait to 0..1.
constexpr float NormalizeTrait(int trait)
{
    return Engine::Clamp01((static_cast<float>(trait) - Trait::MIN_DISTANCE) /
                           (Trait::MAX_DISTANCE - Trait::MIN_DISTANCE));
}

/// How well a character dodges, and how far it goes in chasing and fleeing; -3..3 each.
class SkillCharacteristicData final : public Engine::Asset {
public:
    int DodgeSkillData = 0;
    int ChasingSkillData = 0;
    int FleeSkillData = 0;

    float GetDodgeSkillDataNormalizedValue() const { return NormalizeTrait(DodgeSkillData); }
    float GetChasingSkillDataNormalizedValue() const { return NormalizeTrait(ChasingSkillData); }
    float GetFleeSkillDataNormalizedValue() const { return NormalizeTrait(FleeSkillData); }
};

/// How much a character likes one kind of resource.
struct ResourceOrderData {
    Game::ResourceType ResourceType{};
    float ResourceWeight = 0.0f;
};

/// Which resources a character prefers, and how much their kind counts against their nearness.
class ResourceCharacteristicData final : public Engine::Asset {
public:
    std::vector<ResourceOrderData> ResourceOrder;
    float ResourceOrderWeight = 0.0f;
    float ResourceDistanceWeight = 0.0f;

    float GetTotalResourceWeight() const;
    /// The least liked kind. Throws std::out_of_range when none is listed.
    ResourceType GetLastOrder() const;
    /// That kind's share, 0..1, of the total weight.
    float GetResourceCollectPercentage(ResourceType componentType) const;
};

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
    float AttackPercentage = 0.0f; ///< It attacks while its own power is at most this share of the enemy's.
    float DamagePowerWeight = 0.0f;
    float HealthPowerWeight = 0.0f;
    ResourceCharacteristicData* ResourceData = nullptr;
    SkillCharacteristicData* SkillData = nullptr;
    Game::EquipmentModifierData* EquipmentModifierData = nullptr;

    /// A fighter's power in this character's eyes.
    float PowerScore(int damageLevel, float health) const
    {
        return DamagePowerWeight * static_cast<float>(damageLevel) + HealthPowerWeight * health;
    }
};

/// The characters that a player meets until reaching a level.
struct BotCharacteristicPool {
    int TargetPlayerLevel = 0;
    std::vector<BotCharacteristicData*> CharacteristicDataset;

    BotCharacteristicData* GetRandomCharacteristicData() const;
};

} // namespace Game
