/*
 * Decides which items can merge and builds the item that a merge yields. The pairwise check is the
 * base: filtering a list applies it to each entry, and the list check counts what is left.
 * MergeCensus replaces that scan with one counting pass and a map lookup per question.
 */
#include "game/progression/forge/ForgeHelper.h"

#include "game/progression/equipment/EquipmentHelper.h"
#include "game/progression/equipment/EquipmentInstance.h"

#include <algorithm>

namespace Game {

namespace {

bool HasNextRarity(const EquipmentInstance* item)
{
    return item != nullptr && item->Rarity != EquipmentHelper::GetLastRarity();
}

MergeCensus::Kind KindOf(const EquipmentInstance& item)
{
    return {item.Data->SubtypeID, item.Rarity, item.GetEquipmentType()};
}

} // namespace

bool ForgeHelper::CanMerge(const EquipmentInstance* item, const EquipmentInstance* other)
{
    // The null tests come first because KindOf dereferences both items. Equal kinds imply equal
    // rarity, so testing `item` for a next rarity covers `other` too.
    return HasNextRarity(item) && other != nullptr && KindOf(*item) == KindOf(*other);
}

bool ForgeHelper::CanMerge(const EquipmentInstance* item, const EquipmentList& others)
{
    return std::ssize(GetMergableEquipments(item, others)) >= MERGE_ITEM_COUNT;
}

bool ForgeHelper::CanMerge(const EquipmentList& others)
{
    return std::ranges::count_if(others, [](const auto& item) { return HasNextRarity(item.get()); }) >=
           MERGE_ITEM_COUNT;
}

EquipmentList ForgeHelper::GetMergableEquipments(const EquipmentInstance* item, const EquipmentList& others)
{
    EquipmentList matches = others;
    std::erase_if(matches, [item](const auto& other) { return !CanMerge(item, other.get()); });
    return matches;
}

std::shared_ptr<EquipmentInstance> ForgeHelper::GetUpperRarityItem(const EquipmentInstance& item)
{
    // Level and equipped flag carry over, while the fresh Guid keeps the result distinct from its
    // source.
    return std::make_shared<EquipmentInstance>(item.Data, item.Level(), item.GetNextRarity(), item.IsEquipped,
                                               item.RarityLibrary, Engine::Guid::NewRandom());
}

MergeCensus::MergeCensus(const EquipmentList& items)
{
    for (const auto& item : items) {
        if (HasNextRarity(item.get())) {
            ++_counts[KindOf(*item)];
        }
    }
}

bool MergeCensus::CanMerge(const EquipmentInstance& item) const
{
    // Items of the last rarity were never counted, so they find no entry here and need no test of
    // their own.
    const auto found = _counts.find(KindOf(item));
    return found != _counts.end() && found->second >= ForgeHelper::MERGE_ITEM_COUNT;
}

} // namespace Game
