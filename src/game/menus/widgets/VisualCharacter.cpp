/*
 * Keeps the menu character's visible weapon in step with the equipment inventory. Started connects
 * to the inventory's change signal and draws once; after that each change runs ShowWeapon, which
 * clears both hands and then shows the matching model, if there is one.
 */
#include "game/menus/widgets/VisualCharacter.h"

#include "engine/animation/Animator.h"
#include "game/battle/animation/ActorAnimatorController.h"
#include "game/battle/weapons/WeaponDataSoBase.h"
#include "game/battle/weapons/WeaponObjectBase.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"

#include <algorithm>

using namespace Engine;

namespace Game {

void VisualCharacter::UpdateAnimator(const WeaponDataSoBase& data, WeaponObjectBase& weapon)
{
    AnimatorController->OnWeaponChanged(data, weapon);
}

void VisualCharacter::Started()
{
    PlayerEquipmentInventory::Instance()->OnEquippedItemsChanged.Connect(*this, &VisualCharacter::ShowWeapon);
    // Needed before the first ShowWeapon, which uses the animator without a check.
    _animator = AnimatorController->GetComponentInChildren<Animator>();
    ShowWeapon();
}

void VisualCharacter::ShowWeapon()
{
    // Everything under the hands is hidden first, so when no model is found the character is left
    // empty-handed with the default controller.
    for (const Ref<Transform>& hand : {GunParentLeft, GunParentRight}) {
        for (int index = 0; index < hand->ChildCount(); ++index) {
            hand->Child(index).GetObject().SetActive(false);
        }
    }
    // The reset comes before UpdateAnimator, or it would undo what the new weapon sets.
    _animator->SetController(DefaultAnimatorController);
    AnimatorController->StopIK();

    if (const Ref<WeaponObjectBase> model = FindEquippedModel()) {
        model->GetObject().SetActive(true);
        UpdateAnimator(*model->Data, *model);
    }
}

Ref<WeaponObjectBase> VisualCharacter::FindEquippedModel() const
{
    const auto item = PlayerEquipmentInventory::Instance()->GetEquippedEquipment(EquipmentType::Weapon);
    if (!item) {
        return nullptr;
    }
    // Two lookups are needed: from the item's definition to its weapon data, then from that data
    // to the model that carries it. A miss in either gives null.
    const auto data = std::ranges::find(AllWeapons, item->Data, &WeaponDataSoBase::EquipmentData);
    if (data == AllWeapons.end()) {
        return nullptr;
    }
    const auto model = std::ranges::find(WorldVisuals, *data, [](const auto& weapon) { return weapon->Data; });
    return model != WorldVisuals.end() ? *model : nullptr;
}

} // namespace Game
