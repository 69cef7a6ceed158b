/*
 * Holds the item list and recomputes what follows from it: merge flags, the cached list of
 * equipped items, equip flags and three badges. Adding and removing change the list and the saved
 * records, then go through ContentsChanged, which refreshes everything in a fixed order. Started
 * must run first, as it creates the record keeper and loads the items; the silent adds leave
 * records alone because loading uses them. Coin changes refresh only the equip and upgrade badges.
 */
#include "game/progression/equipment/PlayerEquipmentInventory.h"

#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "game/progression/equipment/EquipmentHelper.h"
#include "game/progression/equipment/EquipmentLibraries.h"
#include "game/progression/forge/ForgeHelper.h"
#include "torvelin/currency/BalanceManager.h"
#include "torvelin/debug/EditorDebug.h"
#include "torvelin/values/ReferenceValues.h"

#include <unordered_set>

using namespace Engine;
using namespace Torvelin;

namespace Game {

EquipmentSaveLoadController& PlayerEquipmentInventory::SaveLoadController()
{
    return Require(_saveLoadController ? &*_saveLoadController : nullptr, "started inventory");
}

std::shared_ptr<EquipmentInstance> PlayerEquipmentInventory::GetEquipmentInstance(EquipmentDataSo* data, int level,
                                                                                  EquipmentRarity rarity,
                                                                                  bool isEquipped)
{
    return std::make_shared<EquipmentInstance>(data, level, rarity, isEquipped, RarityLibrary,
                                               SaveLoadController().GetNewInstanceID());
}

void PlayerEquipmentInventory::AddItem(std::shared_ptr<EquipmentInstance> item)
{
    // Fetched before the item is admitted, so that a component that has not started throws while
    // the inventory is still unchanged, rather than keeping an item without a record.
    EquipmentSaveLoadController& records = SaveLoadController();
    if (Admit(item)) {
        records.AddItem(*item);
        ContentsChanged();
    }
}

void PlayerEquipmentInventory::AddItemSilent(std::shared_ptr<EquipmentInstance> item)
{
    if (Admit(item)) {
        ContentsChanged();
    }
}

void PlayerEquipmentInventory::AddItemsSilent(const EquipmentList& items)
{
    // One set of identities replaces a search of the inventory for each item, and it also catches
    // duplicates within the batch.
    std::unordered_set<Guid> owned;
    for (const auto& item : Inventory) {
        owned.insert(item->InstanceID);
    }
    for (const auto& item : items) {
        if (owned.insert(Require(item.get(), "item").InstanceID).second) {
            Inventory.push_back(item);
        } else {
            RefuseDuplicate(*item);
        }
    }
    ContentsChanged();
}

void PlayerEquipmentInventory::AddItem(EquipmentDataSo* data, int level, EquipmentRarity rarity, bool isEquipped)
{
    // Made unequipped whatever the caller asks, so that Equip is called on an item that is already
    // owned and recorded.
    const auto item = GetEquipmentInstance(data, level, rarity, false);
    AddItem(item);
    if (isEquipped) {
        item->Equip();
    }
    // AddItem refreshed everything while the item was still unequipped; this pass takes in the
    // equipped state.
    ContentsChanged();
}

void PlayerEquipmentInventory::AddRandomItem(int count, bool randomRarity)
{
    for (int i = 0; i < count; ++i) {
        EquipmentDataSo* data = Random::Pick(Require(EquipmentLibrary, "equipment library").AllEquipment);
        const auto item = GetEquipmentInstance(data, 1, EquipmentRarity::Common, false);
        if (randomRarity) {
            // Set before AddItem, because the saved record takes the rarity then and UpdateData
            // does not copy it later.
            item->Rarity = EquipmentHelper::GetRandomRarity();
        }
        AddItem(item);
    }
}

void PlayerEquipmentInventory::RemoveItem(std::shared_ptr<EquipmentInstance> item)
{
    if (!Owns(Require(item.get(), "item"))) {
        EditorDebug::LogError(Format("Item with guid {0} not in inventory", item->InstanceID.ToString()), this);
        return;
    }
    if (item->IsEquipped) {
        item->Unequip();
        // Listeners are called here while the item is still in Inventory, and again from
        // ContentsChanged once it is gone.
        OnEquippedItemsChanged.Invoke();
    }
    // Matches by identity, as Owns does, so another object with the same InstanceID removes the
    // owned one.
    std::erase_if(Inventory, [&](const auto& owned) { return owned->InstanceID == item->InstanceID; });
    SaveLoadController().RemoveItem(*item);
    ContentsChanged();
}

std::shared_ptr<EquipmentInstance> PlayerEquipmentInventory::GetEquippedEquipment(EquipmentType type)
{
    // Refreshes the badges but not the list of equipped items, so the answer is as of the last
    // UpdateEquippedItems.
    UpdateRefs();
    return FindEquipped(type);
}

EquipmentList PlayerEquipmentInventory::GetAllEquippedEquipment()
{
    UpdateRefs();
    return _equippedEquipments;
}

void PlayerEquipmentInventory::UpdateMergeData()
{
    // Taken over the whole inventory once, before any flag is written, so each item is judged
    // against the same contents.
    const MergeCensus census(Inventory);
    HaveMergableItems = false;
    for (const auto& item : Inventory) {
        item->CanMerge = census.CanMerge(*item);
        HaveMergableItems = HaveMergableItems || item->CanMerge;
    }
    Require(IsHaveMergableEquipment, "merge badge value").SetValue(HaveMergableItems);
}

void PlayerEquipmentInventory::UpdateEquippedItems()
{
    // The cached list is rebuilt first because the equip flags and the upgrade badge are worked
    // out from it; listeners come last and see the finished state.
    _equippedEquipments.clear();
    std::ranges::copy_if(Inventory, std::back_inserter(_equippedEquipments), &EquipmentInstance::IsEquipped);
    UpdateCanEquipStates();
    OnEquippedItemsChanged.Invoke();
}

void PlayerEquipmentInventory::UpdateRefs()
{
    WriteBadges(std::ranges::any_of(Inventory, &EquipmentInstance::CanEquip), HasUpgradableItem());
}

void PlayerEquipmentInventory::Save()
{
    // Focus can be lost before Started has run, when SaveLoadController would throw.
    if (_isInitialized) {
        SaveLoadController().SaveInventory();
    }
}

void PlayerEquipmentInventory::Enabled()
{
    ListenToCoins();
    // Every scene's BalanceManager drops all subscribers as it goes.
    Scenes::OnLoaded().Connect(*this, &PlayerEquipmentInventory::ListenToCoins);
}

void PlayerEquipmentInventory::Started()
{
    // Built in place, since its save callback holds its own address. It already exists when
    // LoadInventory runs, so code reached from the load can use SaveLoadController.
    _saveLoadController.emplace(EquipmentLibrary, RarityLibrary).LoadInventory();
    // Without a save, loading does not reach ContentsChanged, so the merge badge is set here.
    UpdateMergeData();
    // Set last: if loading throws, Save stays off and the stored items are not overwritten from
    // here.
    _isInitialized = true;
}

void PlayerEquipmentInventory::Disabled()
{
    BalanceManager::OnCoinBalanceChange->Disconnect(*this);
    Scenes::OnLoaded().Disconnect(*this);
}

void PlayerEquipmentInventory::FocusChanged(bool hasFocus)
{
    if (!hasFocus) {
        Save();
    }
}

void PlayerEquipmentInventory::Quitting()
{
    if (_isInitialized) {
        Save();
        TorvelinSingletonPersistent::Quitting();
    }
}

void PlayerEquipmentInventory::ListenToCoins()
{
    // Runs from Enabled and again after scene loads, so any earlier connection is dropped before a
    // new one is made.
    BalanceManager::OnCoinBalanceChange->Disconnect(*this);
    BalanceManager::OnCoinBalanceChange->Connect(*this, &PlayerEquipmentInventory::UpdateRefs);
}

bool PlayerEquipmentInventory::Admit(const std::shared_ptr<EquipmentInstance>& item)
{
    // On success the caller must still call ContentsChanged; this only appends the item.
    if (Owns(Require(item.get(), "item"))) {
        RefuseDuplicate(*item);
        return false;
    }
    Inventory.push_back(item);
    return true;
}

void PlayerEquipmentInventory::RefuseDuplicate(const EquipmentInstance& item)
{
    EditorDebug::LogError(Format("Item with guid {0} already in inventory", item.InstanceID.ToString()), this);
}

void PlayerEquipmentInventory::ContentsChanged()
{
    // UpdateRefs must come last: it reads the CanEquip flags and the equipped list that
    // UpdateEquippedItems has just renewed.
    UpdateMergeData();
    UpdateEquippedItems();
    UpdateRefs();
}

// The values and notifications of every item's UpdateCanEquipState in turn, without searching the whole inventory
// again for each of them.
void PlayerEquipmentInventory::UpdateCanEquipStates()
{
    // A copy, so that a listener that rearranges, adds or removes items cannot upset the loop; it
    // also keeps the items alive until the end.
    const EquipmentList items = Inventory;
    const bool hasUpgradable = HasUpgradableItem();
    auto equippableCount = std::ranges::count_if(items, &EquipmentInstance::CanEquip);
    for (const auto& item : items) {
        // Shows the count before this item's own change. If none is equippable and two items
        // become so, the turns write false and then true; the change of the last item is left to
        // the UpdateRefs that ends ContentsChanged.
        WriteBadges(equippableCount > 0, hasUpgradable);
        const bool canEquip = FindEquipped(item->GetEquipmentType()) == nullptr;
        // exchange stores the new flag and returns the old one, so the running count moves only
        // when the flag really changes.
        if (std::exchange(item->CanEquip, canEquip) != canEquip) {
            equippableCount += canEquip ? 1 : -1;
        }
        // Fires for each item, whether or not its flag changed.
        item->OnCanEquipChanged.Invoke();
    }
}

void PlayerEquipmentInventory::WriteBadges(bool hasEquippable, bool hasUpgradable)
{
    Require(IsHaveEquippableEquipment, "equip badge value").SetValue(hasEquippable);
    Require(IsHaveUpgradableEquipment, "upgrade badge value").SetValue(hasUpgradable);
}

bool PlayerEquipmentInventory::HasUpgradableItem() const
{
    // Looks at the cached list, so items that are not equipped never light the upgrade badge.
    return std::ranges::any_of(_equippedEquipments, &EquipmentInstance::CanUpgrade);
}

std::shared_ptr<EquipmentInstance> PlayerEquipmentInventory::FindEquipped(EquipmentType type) const
{
    const auto found = std::ranges::find(_equippedEquipments, type, &EquipmentInstance::GetEquipmentType);
    return found == _equippedEquipments.end() ? nullptr : *found;
}

bool PlayerEquipmentInventory::Owns(const EquipmentInstance& item) const
{
    return std::ranges::find(Inventory, item.InstanceID, &EquipmentInstance::InstanceID) != Inventory.end();
}

} // namespace Game
