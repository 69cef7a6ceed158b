/*
 * The views add their own labels and icons to the common redraw through UpdateUIDetails. Forge
 * selection is kept on the item itself, in IsSelectedForForge: Select and Deselect write it, and
 * the view in the forge's grid reads it to choose its icons and lock its button.
 */
#include "game/progression/visuals/EquipmentVisuals.h"

#include "game/progression/equipment/EquipmentInstance.h"
#include "game/progression/forge/ForgeAreaController.h"
#include "torvelin/buttons/TorvelinButton.h"

using namespace Engine;

namespace Game {

void ForgeEquipmentVisual::Select()
{
    Require(Equipment.get(), "bound item").IsSelectedForForge = true;
    UpdateUI();
}

void ForgeEquipmentVisual::UpdateUIDetails()
{
    const bool isSelected = Equipment->IsSelectedForForge;
    // Once an item is placed, only its twins may follow it, and only while a slot is free.
    const Ref<ForgeAreaController> forge = ForgeAreaController::Instance();
    // A selected item never counts as able to join, and without a forge every unselected one does.
    // The cover below needs both flags false, so a selected item is locked but not covered.
    const bool canJoin = !isSelected && (!forge || forge->CanAddThis(*Equipment));
    ShowLevel(*LevelText);
    IsEquippedIcon->SetActive(Equipment->IsEquipped);
    CanMergeIcon->SetActive(Equipment->CanMerge && canJoin);
    IsSelectedIcon->SetActive(isSelected);
    CategoryImageParent->SetActive(!isSelected);
    if (CannotJoinCover) {
        CannotJoinCover->SetActive(!isSelected && !canJoin);
    }
    Button->SetInteractable(canJoin);
}

void ForgeResultEquipmentVisual::UpdateUIDetails()
{
    if (LevelText) {
        ShowLevel(*LevelText);
    } else {
        // A view without a level label is drawn once and then stops following its item, since Bind
        // connects the signals before this first drawing.
        Unbind();
    }
}

void ForgeSlotEquipmentVisual::Deselect()
{
    if (!Equipment) {
        return;
    }
    Equipment->IsSelectedForForge = false;
    // The redraw requires an item and Unbind uses it to disconnect, so Equipment is cleared only
    // after both.
    UpdateUI();
    Unbind();
    Equipment = nullptr;
}

void ForgeSlotEquipmentVisual::UpdateUIDetails()
{
    ShowLevel(*LevelText);
    IsEquippedIcon->SetActive(Equipment->IsEquipped);
}

void InventoryEquipmentVisual::Bind(std::shared_ptr<EquipmentInstance> equipment)
{
    // Runs first because it calls this class's Unbind while the earlier item is still stored, and
    // then sets the Equipment that the lines below connect to.
    EquipmentVisualCore::Bind(std::move(equipment));
    Equipment->OnCanEquipChanged.Connect(*this, &InventoryEquipmentVisual::UpdateUI);
    Equipment->OnEquipStateChanged.Connect(*this, &InventoryEquipmentVisual::UpdateUI);
    // Called after connecting, so a change that it signals redraws this view.
    Equipment->UpdateCanEquipState();
}

void InventoryEquipmentVisual::Unbind()
{
    EquipmentVisualCore::Unbind();
    // The base Unbind leaves Equipment set, so the item can still be reached here.
    if (Equipment) {
        Equipment->OnCanEquipChanged.Disconnect(*this);
        Equipment->OnEquipStateChanged.Disconnect(*this);
    }
}

void InventoryEquipmentVisual::UpdateUIDetails()
{
    ShowLevel(*LevelText);
    CanEquipIcon->SetActive(Equipment->CanEquip);
    IsEquippedIcon->SetActive(Equipment->IsEquipped);
}

void SalvageEquipmentVisual::UpdateUIDetails() { ShowLevel(*LevelText); }

void SlotEquipmentVisual::UpdateUIDetails()
{
    ShowLevel(*LevelText);
    // Asked again at every redraw, so a change of level, coins or tokens refreshes the mark.
    CanUpgradableUI->SetActive(Equipment->CanUpgrade());
}

} // namespace Game
