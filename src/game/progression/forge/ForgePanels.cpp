/*
 * Fills the forge's screens from the player's inventory and from the last forge results. The
 * inventory panel binds items to visuals once, when created, and afterwards only swaps the grid's
 * data source. The result panel rebuilds its views at each enabling, relying on the layout block
 * that its creation step stored. The tracker polls an inventory flag every frame.
 */
#include "game/progression/forge/ForgePanels.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/TextBlock.h"
#include "game/progression/equipment/EquipmentInstance.h"
#include "game/progression/equipment/EquipmentLibraries.h"
#include "game/progression/equipment/InventoryOrderHelper.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "game/progression/values/GameRefValues.h"
#include "game/progression/visuals/EquipmentVisualControllers.h"

#include <ranges>

using namespace Engine;

namespace Game {

void ForgeInventoryPanel::Created()
{
    using Item = std::shared_ptr<EquipmentInstance>;
    EquipmentContainer->AddDataBinder<Item, ForgeEquipmentVisual>(&ForgeEquipmentVisual::Bind);
    EquipmentContainer->AddDataUnbinder<Item, ForgeEquipmentVisual>(&ForgeEquipmentVisual::Unbind);
    EquipmentContainer->SetLineLayout(Justify::Start, GRID_SPACING);
}

void ForgeInventoryPanel::ShowAllEquipment()
{
    EquipmentList& owned = PlayerEquipmentInventory::Instance()->Inventory;
    EquipmentContainer->SetDataSource(InventoryOrderHelper::OrderByForgable(owned));
}

void ForgeInventoryPanel::ShowEquipmentOfType(EquipmentType type)
{
    // This is a copy, unlike the reference in ShowAllEquipment, because the filter below would
    // otherwise erase the player's other items from the inventory.
    EquipmentList items = PlayerEquipmentInventory::Instance()->Inventory;
    std::erase_if(items, [type](const auto& item) { return item->GetEquipmentType() != type; });
    EquipmentContainer->SetDataSource(InventoryOrderHelper::OrderByForgable(items));
}

void ForgeInfoHolder::UpdateUI(const EquipmentInstance& item)
{
    // The item itself is not changed: the stat and the level cap are looked up a second time with
    // the next rarity, giving the before and after values side by side.
    const EquipmentRarity next = item.GetNextRarity();
    ItemName->SetText(item.Data->Name);
    StatName->SetText(item.Data->StatType == StatType::Damage ? "ATK" : "HP");
    CurrentStatValue->SetText(Format("{}", item.GetItemStat()->Value));
    NextStatValue->SetText(Format("{}", item.GetItemStat(next)->Value));
    CurrentMaxLevel->SetText(std::to_string(item.GetMaxLevel()));
    NextMaxLevel->SetText(std::to_string(item.RarityLibrary->GetMaxLevel(next)));
}

void ForgeResultPanel::Created()
{
    _block = EquipmentContainer->GetObject().GetComponent<UiBlock>();
    // Taken before the player can scroll, so that Enabled has a resting position to return to.
    _defaultOffset = _block->LayoutOffset();
}

void ForgeResultPanel::Enabled()
{
    _block->SetLayoutOffset(_defaultOffset);
    ScrollerController->ScrollToIndex(0);
    // Old views go from the last index down, so the indices still to visit stay valid even if a
    // destroyed child leaves the list at once.
    for (int index = EquipmentContainer->ChildCount() - 1; index >= 0; --index) {
        EquipmentContainer->Child(index).GetObject().Destroy();
    }

    // The list must be initialized before the next line dereferences its value.
    Require(ForgeResults, "forge results").CheckListInitialize();
    const EquipmentList rarestFirst = InventoryOrderHelper::OrderByRarity(*ForgeResults->Value());
    // Views are appended in loop order, so the reversed walk creates the rarest item's view last.
    for (const auto& item : std::views::reverse(rarestFirst)) {
        SceneObject& view = EquipmentViewPrefab.Instantiate(EquipmentContainer.Get());
        view.GetComponent<ForgeResultEquipmentVisualController>()->GetVisuals().Bind(item);
    }
}

void ForgeNotificationTracker::Update()
{
    NotificationObject->SetActive(PlayerEquipmentInventory::Instance()->HaveMergableItems);
}

} // namespace Game
