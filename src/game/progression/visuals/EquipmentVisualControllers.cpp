/*
 * Moves the bound item into or out of the forge and updates its selection mark along with the
 * forge's slots.
 */
#include "game/progression/visuals/EquipmentVisualControllers.h"

#include "game/progression/forge/ForgeAreaController.h"

namespace Game {

void ForgeEquipmentVisualController::AddToForgePool()
{
    ForgeAreaController& forge = *ForgeAreaController::Instance();
    if (const auto item = Equipment(); forge.CanAddThis(Engine::Require(item.get(), "bound item"))) {
        GetVisuals().Select();
        forge.AddToForgeSlot(item);
    }
}

void ForgeSlotEquipmentVisualController::RemoveFromForgePool()
{
    const auto item = Equipment();
    ForgeAreaController::Instance()->RemoveFromForgeSlot(Engine::Require(item.get(), "bound item"));
    // Must follow the removal: Deselect clears the view's Equipment, and the forge needs the item.
    GetVisuals().Deselect();
    GetObject().SetActive(false);
}

} // namespace Game
