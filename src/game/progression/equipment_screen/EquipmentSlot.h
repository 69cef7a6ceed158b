/*
 * Declares a slot that remembers the item it shows, so that inventory events can be compared with
 * it and its level listener removed later.
 */
#pragma once

#include "game/progression/equipment/EquipmentTypes.h"
#include "game/progression/visuals/EquipmentVisualControllers.h"

namespace Game {

/// Shows what is worn of one equipment type, over the type's picture.
class EquipmentSlot final : public Engine::Component {
public:
    // Picks both the background icon and the inventory lookup. The type is qualified because the
    // member's name hides it.
    Game::EquipmentType EquipmentType = Game::EquipmentType::Weapon;
    EquipmentCategoryIconLibrary* IconLibrary = nullptr;
    Engine::Ref<Engine::UiBlock2D> IconBlock;
    Engine::Ref<SlotEquipmentVisualController> VisualsController;

    bool IsEmpty() const { return _item == nullptr; }
    Engine::Ref<Torvelin::TorvelinButton> GetViewButton() const;

    void OnEquippedItemsChanged();
    void FillSlot(std::shared_ptr<EquipmentInstance> item);
    void ClearSlot();

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    void InvokeOnSlotLevelChanged() { VisualsController->GetVisuals().UpdateUI(); }

    // Null while the slot is empty; otherwise OnLevelChanged of this item is connected to the
    // slot.
    std::shared_ptr<EquipmentInstance> _item;
};

} // namespace Game
