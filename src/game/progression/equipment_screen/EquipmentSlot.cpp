/*
 * Keeps one slot in step with the inventory while enabled. Each inventory event looks up the item
 * worn for the slot's type, then fills or clears the view; a level change of the held item only
 * refreshes it.
 */
#include "game/progression/equipment_screen/EquipmentSlot.h"

#include "engine/ui/UiBlock2D.h"
#include "game/progression/equipment/EquipmentInstance.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "game/progression/visuals/VisualLibraries.h"
#include "torvelin/buttons/TorvelinButton.h"

using namespace Engine;

namespace Game {

void EquipmentSlot::Created()
{
    IconBlock->SetImage(Require(IconLibrary, "category icons").GetCategoryIconByType(EquipmentType, false));
}

void EquipmentSlot::Enabled()
{
    PlayerEquipmentInventory::Instance()->OnEquippedItemsChanged.Connect(*this, &EquipmentSlot::OnEquippedItemsChanged);
    OnEquippedItemsChanged();
}

void EquipmentSlot::Disabled()
{
    if (const auto inventory = PlayerEquipmentInventory::Instance()) {
        inventory->OnEquippedItemsChanged.Disconnect(*this);
    }
    // Forgetting the item also makes the next Enabled see a difference and bind the view afresh.
    ClearSlot();
}

Ref<Torvelin::TorvelinButton> EquipmentSlot::GetViewButton() const
{
    // Inactive children are included because ClearSlot switches the view's object off.
    return VisualsController->GetComponentInChildren<Torvelin::TorvelinButton>(Inactive::Include);
}

void EquipmentSlot::OnEquippedItemsChanged()
{
    const auto equipped = PlayerEquipmentInventory::Instance()->GetEquippedEquipment(EquipmentType);
    // Compares identity, so an event about another slot does not rebind this one.
    if (equipped != _item) {
        equipped ? FillSlot(equipped) : ClearSlot();
    }
}

void EquipmentSlot::FillSlot(std::shared_ptr<EquipmentInstance> item)
{
    // Clearing first disconnects the old item, whose level changes would otherwise still reach
    // this slot. The new item must not be null, as its event is connected below.
    if (_item) {
        ClearSlot();
    }
    _item = std::move(item);
    VisualsController->GetObject().SetActive(true);
    VisualsController->GetVisuals().Bind(_item);
    _item->OnLevelChanged.Connect(*this, &EquipmentSlot::InvokeOnSlotLevelChanged);
}

void EquipmentSlot::ClearSlot()
{
    VisualsController->GetVisuals().Unbind();
    if (const auto item = std::exchange(_item, nullptr)) {
        item->OnLevelChanged.Disconnect(*this);
    }
    VisualsController->GetObject().SetActive(false);
}

} // namespace Game
