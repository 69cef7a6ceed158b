/*
 * Answers lookups on two asset lists, the item definitions and the rarity caps, by scanning from
 * the front, so list order decides between duplicates. Both random picks first narrow the
 * definitions with DefinitionsOfType; one then draws at random and the other turns the seed into a
 * repeatable choice. Nothing is cached, so an edit to a list shows in the next call.
 */
#include "game/progression/equipment/EquipmentLibraries.h"

#include "engine/core/Random.h"
#include "game/progression/equipment/EquipmentDataSo.h"
#include "game/progression/rewards/SeededPick.h"

using namespace Engine;

namespace Game {

EquipmentDataSo* EquipmentLibrary::GetEquipmentByUid(int uid) const
{
    const auto found = std::ranges::find(AllEquipment, uid, &EquipmentDataSo::SubtypeID);
    return found == AllEquipment.end() ? nullptr : *found;
}

EquipmentDataSo* EquipmentLibrary::GetEquipmentByType(EquipmentType type) const
{
    const auto found = std::ranges::find(AllEquipment, type, &EquipmentDataSo::Type);
    return found == AllEquipment.end() ? nullptr : *found;
}

EquipmentDataSo* EquipmentLibrary::GetRandomEquipmentByType(EquipmentType type) const
{
    const auto candidates = DefinitionsOfType(AllEquipment, type);
    return Random::Pick(candidates);
}

EquipmentDataSo* EquipmentLibrary::GetRandomEquipmentByType(EquipmentType type, float seed) const
{
    return PickBySeed(DefinitionsOfType(AllEquipment, type), seed);
}

std::vector<EquipmentDataSo*> DefinitionsOfType(const std::vector<EquipmentDataSo*>& definitions, EquipmentType type)
{
    // Works on a copy, so the library's own list stays whole; erase_if keeps the order, on which a
    // repeatable seeded pick depends.
    std::vector<EquipmentDataSo*> matches = definitions;
    std::erase_if(matches, [type](const EquipmentDataSo* definition) { return definition->Type != type; });
    return matches;
}

int EquipmentRarityLevelLibrary::GetMaxLevel(EquipmentRarity rarity) const
{
    const auto found = std::ranges::find(RarityLevelDataList, rarity, &RarityLevelData::EquipmentRarity);
    return found == RarityLevelDataList.end() ? 0 : found->MaxLevel;
}

EquipmentRarity EquipmentRarityLevelLibrary::GetRarity(int level) const
{
    for (const RarityLevelData& entry : RarityLevelDataList) {
        // A level equal to a cap passes on to the next entry: with each cap at 1, as
        // ResetRarityLevelData leaves them, level 0 gives the first entry and level 1 ends at
        // Legendary.
        if (entry.MaxLevel > level) {
            return entry.EquipmentRarity;
        }
    }
    return EquipmentRarity::Legendary;
}

void EquipmentRarityLevelLibrary::ResetRarityLevelData()
{
    RarityLevelDataList.clear();
    for (const EquipmentRarity rarity : EnumValues<EquipmentRarity>()) {
        RarityLevelDataList.push_back({rarity, 1});
    }
}

} // namespace Game
