/*
 * Aims a click overlay at a button and completes the tutorial step when the overlay is clicked.
 * The base class connects and disconnects the click, and the derived ones override FindTarget to
 * say where to aim. The search is made afresh each time the step is enabled, so it finds what the
 * scene holds at that moment.
 */
#include "game/menus/tutorial/ClickObjectives.h"

#include "game/progression/equipment_screen/EquipmentSlot.h"
#include "game/progression/visuals/EquipmentVisualControllers.h"
#include "torvelin/buttons/ClickOverlay.h"
#include "torvelin/buttons/TorvelinButton.h"

namespace Game {

using namespace Engine;
using Torvelin::TorvelinButton;

void TutorialClickButton::Enabled()
{
    TutorialObjectCore::Enabled();
    if (const Ref<TorvelinButton> target = FindTarget()) {
        // Set before the overlay is shown, so that it does not appear over an earlier target.
        Overlay->SetTargetButton(target);
    }
    Overlay->GetObject().SetActive(true);
    Overlay->OnClick.Connect(*this, [this] { MoveOn(); });
}

void TutorialClickButton::Disabled()
{
    TutorialObjectCore::Disabled();
    if (Overlay) {
        Overlay->OnClick.Disconnect(*this);
    }
}

Ref<TorvelinButton> TutorialClickEquipment::FindTarget() const
{
    const auto item = SceneObject::FindAny<InventoryEquipmentVisualController>();
    return item ? item->GetComponentInChildren<TorvelinButton>() : nullptr;
}

Ref<TorvelinButton> TutorialClickEquipedWeapon::FindTarget() const
{
    for (const Ref<EquipmentSlot>& slot : SceneObject::FindAll<EquipmentSlot>()) {
        // The first weapon slot found decides.
        if (slot->EquipmentType == EquipmentType::Weapon) {
            return slot->GetViewButton();
        }
    }
    return {};
}

} // namespace Game
