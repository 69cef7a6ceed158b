/*
 * Runs the forge: items placed in slots yield a preview of the merged item, and a click swaps them
 * for the real one. Adding or removing an item keeps the preview, the inventory filter and the
 * forge button in step with the slots. Forge works on whatever the slots hold, so ForgeAll fills
 * them group by group and clears them after each merge. Both clicks empty the result list first
 * and announce it once the merging is done.
 */
#include "game/progression/forge/ForgeAreaController.h"

#include "engine/core/Log.h"
#include "engine/ui/ListView.h"
#include "game/progression/equipment/EquipmentHelper.h"
#include "game/progression/equipment/EquipmentInstance.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "game/progression/forge/ForgeHelper.h"
#include "game/progression/forge/ForgePanels.h"
#include "game/progression/values/GameRefValues.h"
#include "torvelin/buttons/TorvelinButton.h"
#include "torvelin/events/GameEvent.h"

#include <algorithm>

using namespace Engine;
using namespace Torvelin;
using Game::ForgeHelper::MERGE_ITEM_COUNT;

namespace Game {

namespace {

/// With fewer there is only one merge to make.
constexpr int FORGE_ALL_MIN_ITEMS = 2 * MERGE_ITEM_COUNT;

PlayerEquipmentInventory& Inventory() { return *PlayerEquipmentInventory::Instance(); }

// Level plays no part, so items of different levels can merge.
bool IsSameItem(const EquipmentInstance& item, const EquipmentInstance& other)
{
    return item.Rarity == other.Rarity && item.Data->SubtypeID == other.Data->SubtypeID;
}

/// The first item and its first twins; none when there are too few.
EquipmentList FirstMerge(const EquipmentList& items)
{
    // Gathers twins of the front item alone; if it has too few, the result is empty even when
    // later items match each other. An empty list never enters the loop, so front() is not called
    // on it.
    EquipmentList group;
    for (const auto& item : items) {
        if (IsSameItem(*item, *items.front())) {
            group.push_back(item);
        }
        if (std::ssize(group) == MERGE_ITEM_COUNT) {
            return group;
        }
    }
    return {};
}

} // namespace

void ForgeSlot::Created()
{
    // The view may be inactive, as ClearContent leaves it, so inactive children are searched too.
    _visualController = GetComponentInChildren<ForgeSlotEquipmentVisualController>(Inactive::Include);
}

void ForgeSlot::SetContent(std::shared_ptr<EquipmentInstance> content)
{
    _content = std::move(content);
    _visualController->GetObject().SetActive(true);
    _visualController->GetVisuals().Bind(_content);
}

void ForgeSlot::ClearContent()
{
    _content = nullptr;
    _visualController->GetVisuals().Deselect();
    _visualController->GetObject().SetActive(false);
}

void ForgeAreaController::Started() { InventoryPanel->ShowAllEquipment(); }

EquipmentList ForgeAreaController::GetAllMergableItems()
{
    // Works on a copy, so the inventory keeps its items. Those of the last rarity drop out because
    // there is no rarity above to merge into.
    EquipmentList items = Inventory().Inventory;
    std::erase_if(items,
                  [](const auto& item) { return item->Rarity == EquipmentHelper::GetLastRarity() || !item->CanMerge; });
    return items;
}

bool ForgeAreaController::CanAddThis(const EquipmentInstance& item) const
{
    const EquipmentList placed = PlacedItems();
    // With no target yet, any item may start a merge. Once there is a target at least one slot is
    // filled, so front() is valid.
    return placed.size() < Slots.size() && (!_targetItem || IsSameItem(item, *placed.front()));
}

void ForgeAreaController::AddToForgeSlot(std::shared_ptr<EquipmentInstance> item)
{
    const auto slot = std::ranges::find_if(Slots, [](const auto& each) { return each->IsEmpty(); });
    // With every slot full the item is dropped without notice.
    if (slot == Slots.end()) {
        return;
    }
    (*slot)->SetContent(item);
    // Only a higher level than the target's replaces it; the first item placed always does.
    if (OfferAsTarget(*item)) {
        SetTargetView();
    } else {
        // Which items may still join has changed.
        InventoryPanel->EquipmentContainer->Refresh();
    }
    UpdateForgeButton();
}

void ForgeAreaController::RemoveFromForgeSlot(const EquipmentInstance& item)
{
    const auto slot = std::ranges::find_if(
        Slots, [&](const auto& each) { return !each->IsEmpty() && each->GetContent()->InstanceID == item.InstanceID; });
    if (slot == Slots.end()) {
        Log::Error("Item not found in forge area", this);
        return;
    }
    (*slot)->ClearContent();
    UpdateForgeButton();
    // Taking out the last item resets the whole area, since SetTargetView needs a placed item.
    if (!HasItemInPool()) {
        ClearForgeArea();
        return;
    }
    // The removed item may have been the source of the target, so it is chosen anew from those
    // left. With levels 7 and 3 placed, removing the 7 leaves a target made from the 3.
    _targetItem = nullptr;
    for (const auto& placed : PlacedItems()) {
        OfferAsTarget(*placed);
    }
    SetTargetView();
}

// Puts the area back to its starting state and lifts the type filter from the inventory. ForgeAll
// also relies on it to free the slots between merges.
void ForgeAreaController::ClearForgeArea()
{
    for (const auto& slot : Slots) {
        slot->ClearContent();
    }
    TargetItemView->GetObject().SetActive(false);
    _targetItem = nullptr;
    UpdateForgeButton();
    Require(ScrollBarResetEvent, "scroll reset event").Raise(this);
    InfoHolder->GetObject().SetActive(false);
    InventoryPanel->ShowAllEquipment();
}

void ForgeAreaController::ForgeClicked()
{
    if (!IsReady()) {
        return;
    }
    Require(ForgeResults, "forge results").ClearList();
    Forge();
    AnnounceResults(ForgeClickedEvent);
}

void ForgeAreaController::ForgeAllClicked()
{
    Require(ForgeResults, "forge results").ClearList();
    ForgeAll();
    AnnounceResults(ForgeAllClickedEvent);
}

EquipmentList ForgeAreaController::PlacedItems() const
{
    EquipmentList items;
    for (const auto& slot : Slots) {
        if (!slot->IsEmpty()) {
            items.push_back(slot->GetContent());
        }
    }
    return items;
}

bool ForgeAreaController::IsReady() const
{
    const EquipmentList& owned = Inventory().Inventory;
    // Used-up items stay in the slots after a merge, so being placed is not enough. A second click
    // finds three placed but none owned, and ForgeClicked returns.
    const auto isOwned = [&](const auto& item) { return std::ranges::find(owned, item) != owned.end(); };
    return std::ranges::count_if(PlacedItems(), isOwned) == MERGE_ITEM_COUNT;
}

bool ForgeAreaController::OfferAsTarget(const EquipmentInstance& item)
{
    // On equal levels the earlier source stays: offering 4, 9, 9 makes a target from the 4, then
    // from the first 9.
    if (_targetItem && _targetItem->Level() >= item.Level()) {
        return false;
    }
    _targetItem = ForgeHelper::GetUpperRarityItem(item);
    return true;
}

void ForgeAreaController::SetTargetView()
{
    TargetItemView->GetObject().SetActive(true);
    TargetItemView->GetVisuals().Bind(_targetItem);
    InfoHolder->GetObject().SetActive(true);
    // Any placed item would do for kind and rarity, as all of them match; the first is taken.
    InfoHolder->UpdateUI(*PlacedItems().front());
    InventoryPanel->ShowEquipmentOfType(_targetItem->GetEquipmentType());
}

void ForgeAreaController::Forge()
{
    EquipmentList items = PlacedItems();
    // Ascending order puts the highest level last. Levels 4, 9 and 2 become 2, 4, 9: the first two
    // are salvaged, and the target carries the 9.
    std::ranges::stable_sort(items, {}, &EquipmentInstance::Level);
    for (const auto& item : items) {
        // The last one's levels live on in the target.
        if (item != items.back()) {
            item->Salvage();
        }
        Inventory().RemoveItem(item);
    }
    // Require is not needed again, as both click handlers have passed the list through it before
    // coming here.
    ForgeResults->AddToList(_targetItem);
    // Passes on the target's data, level, rarity and worn state, so these must be settled before
    // the slots are cleared and the target dropped.
    Inventory().AddItem(_targetItem->Data, _targetItem->Level(), _targetItem->Rarity, _targetItem->IsEquipped);
    Require(OnAnyEquipmentForge, "forge event").Raise(this);
}

void ForgeAreaController::ForgeAll()
{
    // Items placed by hand are taken out first, so each group finds three empty slots.
    ClearForgeArea();
    do {
        for (EquipmentList group = FirstMerge(GetAllMergableItems()); !group.empty();) {
            for (const auto& item : group) {
                AddToForgeSlot(item);
            }
            Forge();
            // Before clearing sorts the inventory: the new item is still its last.
            group = FirstMerge(GetAllMergableItems());
            ClearForgeArea();
        }
        // The inner loop stops once the front item has too few twins, even if other kinds are
        // left. Refreshing the merge data before the condition is read lets another pass pick up
        // those and the newly made items.
        Inventory().UpdateMergeData();
    } while (Inventory().HaveMergableItems);
}

void ForgeAreaController::AnnounceResults(GameEvent* clickedEvent)
{
    // Raised after merging, so listeners find the result list already filled.
    Require(ForgeResulted, "forge result event").Raise(this);
    UpdateForgeAllButton();
    Require(clickedEvent, "forge click event").Raise(this);
    Inventory().UpdateMergeData();
}

void ForgeAreaController::UpdateForgeButton()
{
    ForgeButton->GetObject().SetActive(std::ssize(PlacedItems()) == MERGE_ITEM_COUNT);
}

void ForgeAreaController::UpdateForgeAllButton()
{
    // Counts items of all kinds together: six or more show the button, whether or not they are
    // twins.
    ForgeAllButton->GetObject().SetActive(std::ssize(GetAllMergableItems()) >= FORGE_ALL_MIN_ITEMS);
}

} // namespace Game
