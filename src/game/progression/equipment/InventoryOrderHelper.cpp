/*
 * Builds each order from a chain of stable sorts, weakest key first, since a later sort keeps the
 * earlier order among equals. A descending key comes from sorting upwards and reversing the whole
 * list, which also flips the weaker keys. Helpers that take a reference rearrange the caller's
 * list and those that take a value work on a copy, which decides how the caller's list is left.
 */
#include "game/progression/equipment/InventoryOrderHelper.h"

#include "game/progression/equipment/EquipmentHelper.h"
#include "game/progression/equipment/EquipmentInstance.h"
#include "game/progression/forge/ForgeHelper.h"

#include <algorithm>

namespace Game::InventoryOrderHelper {

namespace {

template <class Key>
void SortBy(EquipmentList& list, Key key)
{
    std::ranges::stable_sort(list, {}, key);
}

void OrderLevel(EquipmentList& list) { SortBy(list, &EquipmentInstance::Level); }

void OrderSubtype(EquipmentList& list)
{
    SortBy(list, [](const auto& item) { return item->Data->SubtypeID; });
}

EquipmentList OrderType(EquipmentList list)
{
    SortBy(list, &EquipmentInstance::GetEquipmentType);
    return list;
}

EquipmentList Reversed(EquipmentList list)
{
    std::ranges::reverse(list);
    return list;
}

/// The rarest first; it also turns round the order within each rarity.
EquipmentList OrderRarity(EquipmentList list)
{
    SortBy(list, &EquipmentInstance::Rarity);
    return Reversed(std::move(list));
}

} // namespace

EquipmentList OrderByRarity(EquipmentList& list)
{
    OrderLevel(list);
    // Levels fall here so that the reversal in OrderRarity leaves them rising: 3 and 7 stand as 7,
    // 3 now and end as 3, 7.
    std::ranges::reverse(list);
    OrderSubtype(list);
    return OrderRarity(OrderType(list));
}

EquipmentList OrderByType(EquipmentList& list)
{
    OrderSubtype(list);
    OrderLevel(list);
    return OrderType(OrderRarity(list));
}

EquipmentList OrderByLevel(EquipmentList& list)
{
    OrderSubtype(list);
    // Leaves rarity rising and type and subtype falling, so that the last reversal, after the
    // level sort, turns them all the right way.
    EquipmentList ordered = Reversed(OrderRarity(Reversed(OrderType(list))));
    OrderLevel(ordered);
    return Reversed(std::move(ordered));
}

EquipmentList OrderByForgable(EquipmentList& list)
{
    EquipmentList ordered = OrderByRarity(list);
    // Removed before the census, so items of the last rarity are not counted in it.
    std::erase_if(ordered, [](const auto& item) { return item->Rarity == EquipmentHelper::GetLastRarity(); });

    const MergeCensus census(ordered);
    std::ranges::stable_partition(ordered, [&](const auto& item) { return census.CanMerge(*item); });

    // Runs after the merge partition, so selection outranks it; the reversal then touches the
    // selected items alone.
    const auto unselected = std::ranges::stable_partition(ordered, &EquipmentInstance::IsSelectedForForge);
    std::reverse(ordered.begin(), unselected.begin());
    return ordered;
}

EquipmentList GetSameTypeList(const EquipmentList& list, const EquipmentInstance& targetItem)
{
    EquipmentList matches = list;
    std::erase_if(matches, [&](const auto& item) { return item->GetEquipmentType() != targetItem.GetEquipmentType(); });
    return matches;
}

} // namespace Game::InventoryOrderHelper
