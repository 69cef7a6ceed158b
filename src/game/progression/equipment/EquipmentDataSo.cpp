/*
 * Works out the stat that an item gives from its rarity's entry and its level.
 */
#include "game/progression/equipment/EquipmentDataSo.h"

#include "engine/core/Math.h"

using namespace Engine;

namespace Game {

float EquipmentBaseStat::ValueOnLevel(int level) const
{
    // A base of 10 with 3 per level gives 10 at level 1 and 22 at level 5. Level 0 is one step
    // below the base, here 7.
    return BaseValue + static_cast<float>(SaturatingMultiply(ValuePerLevel, SaturatingSubtract(level, 1)));
}

const EquipmentBaseStat* EquipmentDataSo::GetBaseStat(EquipmentRarity rarity) const
{
    const auto found = std::ranges::find(BaseStat, rarity, &EquipmentBaseStat::UnlockRarity);
    return found == BaseStat.end() ? nullptr : &*found;
}

std::shared_ptr<StatModifier> EquipmentDataSo::GetBaseStatModifier(EquipmentRarity rarity, int level) const
{
    const float value = Require(GetBaseStat(rarity), "base stat of the item's rarity").ValueOnLevel(level);
    return std::make_shared<StatModifier>(value, StatModifierType::Additive, StatType);
}

} // namespace Game
