#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Game {

class BattleStatsController;
class ItemSo;

/// How many of one item one fighter has.
class InventoryItemHolder {
public:
    InventoryItemHolder(const ItemSo* item, int count) : ItemData(item), _amount(count) {}

    /// After every write, also one that changes nothing.
    Engine::Signal<> OnAmountChanged;
    const ItemSo* const ItemData;

    int Amount() const { return _amount; }
    void SetAmount(int amount);

private:
    int _amount;
};

/// The resources that one fighter has collected in this battle.
/// Every operation throws a MissingObjectError for an item that is not among PossibleItems.
class ResourceInventory final : public Engine::Component {
public:
    using HolderList = std::vector<std::shared_ptr<InventoryItemHolder>>;

    Engine::Ref<BattleStatsController> BattleStats;
    std::vector<ItemSo*> PossibleItems;

    void AddItem(const ItemSo* item, int amount);
    /// Goes below zero too.
    void RemoveItem(const ItemSo* item, int amount);
    int GetAmount(const ItemSo* item) const { return GetItemHolder(item)->Amount(); }
    void SetAmount(const ItemSo* item, int amount) { GetItemHolder(item)->SetAmount(amount); }
    const std::shared_ptr<InventoryItemHolder>& GetItemHolder(const ItemSo* item) const;
    const HolderList& GetItemHolders() const { return _itemHolders; }

private:
    void Created() override;

    HolderList _itemHolders;
};

} // namespace Game
