/*
 * Rolls a bot's equipment in two stages: first which items it has, then a rarity and level for
 * each. The current chapter's details supply the item pool, fill chances, rarities and level
 * range, while the bot's character decides how far up that range its items lie. The change signal
 * goes out once the whole list is ready.
 */
#include "game/bots/loadout/BotEquipmentHolder.h"

#include "engine/core/Random.h"
#include "game/bots/brain/BotBrain.h"
#include "game/bots/decisions/BotCharacteristicData.h"
#include "game/bots/loadout/ChapterDifficulties.h"
#include "game/progression/equipment/EquipmentInstance.h"
#include "game/progression/equipment/EquipmentLibraries.h"

using namespace Engine;

namespace Game {

namespace {

// Draws a weapon without a chance roll, then rolls for each other slot on its own, so a bot may
// end up with the weapon alone or with up to seven items.
std::vector<EquipmentDataSo*> RollDefinitions(const ChapterDifficultyDetailSo& details)
{
    const auto pick = [&](EquipmentType type) {
        const auto candidates = DefinitionsOfType(details.PossibleEquipment, type);
        return Random::Pick(candidates);
    };
    const std::pair<EquipmentType, float> optionalSlots[] = {
        {EquipmentType::Necklace, details.NecklaceFillChance}, {EquipmentType::Bracelet, details.BraceletFillChance},
        {EquipmentType::Armor, details.SuitFillChance},        {EquipmentType::Gloves, details.GlovesFillChance},
        {EquipmentType::Shoes, details.ShoesFillChance},       {EquipmentType::Pet, details.PetFillChance},
    };

    // The weapon goes in first, and CalculateBotEquipments keeps this order in Equipments.
    std::vector<EquipmentDataSo*> definitions{pick(EquipmentType::Weapon)};
    for (const auto& [type, fillChance] : optionalSlots) {
        if (Random::Value() < fillChance) {
            definitions.push_back(pick(type));
        }
    }
    return definitions;
}

} // namespace

void BotEquipmentHolder::Started()
{
    CalculateBotEquipments();
    // Must follow the calculation, since listeners would otherwise find the list from before the
    // roll.
    OnEquipmentsChanged.Invoke();
}

void BotEquipmentHolder::CalculateBotEquipments()
{
    const auto& details = Require(ChapterDifficulties, "chapter difficulties").GetCurrentChapterDetails();
    const auto definitions = RollDefinitions(details);
    Equipments.clear();
    for (EquipmentDataSo* data : definitions) {
        Equipments.push_back(GetEquipmentByBaseData(data, details));
    }
}

std::shared_ptr<EquipmentInstance>
BotEquipmentHolder::GetEquipmentByBaseData(EquipmentDataSo* data, const ChapterDifficultyDetailSo& details) const
{
    // The rarity is drawn before the level because it sets the level's cap.
    const EquipmentRarity rarity = Random::Pick(details.PossibleRarities);
    const int level = GetAdjustedEqpLevel(rarity, details);
    return std::make_shared<EquipmentInstance>(data, level, rarity, false, RarityLibrary, Guid::NewRandom());
}

int BotEquipmentHolder::GetAdjustedEqpLevel(EquipmentRarity rarity, const ChapterDifficultyDetailSo& details) const
{
    const float strength =
        Require(Brain->Character().EquipmentModifierData, "equipment modifiers").GetEquipmentModifierNormalizedValue();
    // The upper bound of Range is exclusive, hence the + 1 that lets MAX_DISTANCE itself come up.
    const int level = details.EquipmentLevelRange.At(strength) + Random::Range(MIN_DISTANCE, MAX_DISTANCE + 1);
    // The floor of 1 is applied last and so wins over the cap. A base level of 2 with a stray of
    // -3 gives -1, which becomes 1; a level of 12 under a cap of 10 becomes 10.
    return std::max(1, std::min(level, Require(RarityLibrary, "rarity caps").GetMaxLevel(rarity)));
}

} // namespace Game
