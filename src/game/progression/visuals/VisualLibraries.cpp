/*
 * Both lookups take the first matching entry of a list but differ on a miss: colours fall back to
 * entry 0, icons give null.
 */
#include "game/progression/visuals/VisualLibraries.h"

#include <algorithm>

namespace Game {

const RarityColorData& RarityColorLibrary::GetColorData(EquipmentRarity rarity) const
{
    const auto found = std::ranges::find(RarityColors, rarity, &RarityColorData::EquipmentRarity);
    // With an empty list, at(0) throws std::out_of_range.
    return found == RarityColors.end() ? RarityColors.at(0) : *found;
}

Engine::Sprite* EquipmentCategoryIconLibrary::GetCategoryIconByType(EquipmentType type, bool smallIcon) const
{
    const auto found = std::ranges::find(CategoryIconDataSet, type, &EquipmentIconData::Type);
    if (found == CategoryIconDataSet.end()) {
        return nullptr;
    }
    return smallIcon ? found->SmallIcon : found->BigIcon;
}

} // namespace Game
