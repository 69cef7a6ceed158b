/*
 * Keeps one count per possible item, starting at zero, and passes every change through one write
 * that signals it. The counts are shared, so a battle stat can hold on to one and follow it.
 */
#include "game/battle/stats/ResourceInventory.h"

#include "engine/core/Math.h"
#include "game/battle/stats/ItemSo.h"

namespace Game {

using namespace Engine;

void InventoryItemHolder::SetAmount(int amount)
{
    _amount = amount;
    OnAmountChanged.Invoke();
}

void ResourceInventory::Created()
{
    for (const ItemSo* item : PossibleItems) {
        _itemHolders.push_back(std::make_shared<InventoryItemHolder>(item, 0));
    }
}

void ResourceInventory::AddItem(const ItemSo* item, int amount)
{
    // Stops at the integer limit instead of wrapping round.
    SetAmount(item, SaturatingAdd(GetAmount(item), amount));
}

void ResourceInventory::RemoveItem(const ItemSo* item, int amount)
{
    SetAmount(item, SaturatingSubtract(GetAmount(item), amount));
}

const std::shared_ptr<InventoryItemHolder>& ResourceInventory::GetItemHolder(const ItemSo* item) const
{
    for (const auto& holder : _itemHolders) {
        // Compares the asset's address, so an equal copy of an item is not found.
        if (holder->ItemData == item) {
            return holder;
        }
    }
    throw MissingObjectError(Format("inventory place for \"{}\"", Require(item, "item").ItemName));
}

} // namespace Game
