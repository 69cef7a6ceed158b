/*
 * Chooses a fighter's weapon and replaces its model when the weapon stat rises. A delayed call
 * after the start picks the equipped weapon and remembers its subtype, and later level-ups use
 * that subtype to find the evolution. Both ways end in SpawnWeapon, which clears the socket, sets
 * up the new model and the animator, and then signals the change.
 */
#include "game/battle/weapons/WeaponSpawner.h"

#include "engine/tween/Tween.h"
#include "game/battle/animation/ActorAnimatorController.h"
#include "game/battle/movement/IMovableActor.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/battle/stats/WeaponEvolutionLibrary.h"
#include "game/battle/weapons/WeaponDataSoBase.h"
#include "game/battle/weapons/WeaponObjectBase.h"
#include "game/bots/loadout/BotEquipmentHolder.h"
#include "game/progression/equipment/EquipmentInstance.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "torvelin/values/ReferenceValues.h"

#include <algorithm>

namespace Game {

using namespace Engine;

namespace {

/// Seconds of real time after starting, by which the stats are built and a bot has its equipment.
constexpr float INITIAL_WEAPON_DELAY = 0.1f;
constexpr int NO_SUBTYPE = -1;

int WeaponSubtypeIn(const EquipmentList& items)
{
    // The first weapon in the list counts.
    const auto weapon = std::ranges::find(items, EquipmentType::Weapon, &EquipmentInstance::GetEquipmentType);
    return weapon != items.end() ? (*weapon)->Data->SubtypeID : NO_SUBTYPE;
}

} // namespace

void WeaponSpawner::Created()
{
    // Enabled connects to this holder without a check, so the lookup has to come first and the
    // fighter must have the stat.
    _battleStatHolder = BattleStats->GetStatHolder(WeaponBattleStat);
    _movement = GetComponentInParent<IMovableActor>();
}

void WeaponSpawner::Enabled() { _battleStatHolder->OnLevelUp.Connect(*this, &WeaponSpawner::OnWeaponLevelUp); }

void WeaponSpawner::Disabled() { _battleStatHolder->OnLevelUp.Disconnect(*this); }

void WeaponSpawner::Started()
{
    Tweens::DelayedCall(*this, INITIAL_WEAPON_DELAY, [this] { SpawnInitialWeapon(); });
}

int WeaponSpawner::EquippedSubtypeId() const
{
    if (OverrideInventory) {
        // A bot without an equipment holder gets an empty list, hence no subtype, and ends up with
        // the fallback.
        return WeaponSubtypeIn(BotEquipmentHolder ? BotEquipmentHolder->Equipments : EquipmentList());
    }
    return WeaponSubtypeIn(PlayerEquipmentInventory::Instance()->GetAllEquippedEquipment());
}

void WeaponSpawner::SpawnInitialWeapon()
{
    const auto equipped = std::ranges::find(AllWeapons, EquippedSubtypeId(), &WeaponDataSoBase::SubtypeID);
    WeaponDataSoBase& weapon = Require(equipped != AllWeapons.end() ? *equipped : FallbackWeapon, "FallbackWeapon");
    // Taken from the weapon actually chosen and not from the equipment, so a fallback weapon
    // evolves along its own line.
    _equippedWeaponSubtypeId = weapon.SubtypeID();
    SpawnWeapon(weapon);
}

void WeaponSpawner::OnWeaponLevelUp()
{
    const auto* evolution = Require(WeaponLibrary, "WeaponLibrary").GetEvolutionData(_equippedWeaponSubtypeId);
    // Levels count from 1 and the list from 0, so level 3 takes entry 2. A list shorter than the
    // level makes at() throw.
    SpawnWeapon(*Require(evolution, "the weapon's evolutions").Weapons.at(_battleStatHolder->Level() - 1));
}

void WeaponSpawner::SpawnWeapon(WeaponDataSoBase& data)
{
    Transform& socket = *(data.IsHeldInLeftHand() ? GunParentLeft : GunParentRight);
    for (Transform* child : socket.Children()) {
        child->GetObject().Destroy();
    }

    // Placed locally, since a throwing clip may have shrunk the socket to nothing.
    SceneObject& model = data.WeaponPrefab.Instantiate(&socket);
    model.GetTransform().SetLocalPosition({});
    model.GetTransform().SetLocalRotation({});
    CurrentWeaponObject = model.GetComponent<WeaponObjectBase>();
    // The new model cannot fire until it has these references.
    CurrentWeaponObject->Init(data, Detector, _movement, LocomotionAnimationsController, StatController);
    UpdateAnimator(data, *CurrentWeaponObject);

    CurrentWeapon = &data;
    // By now the current weapon, its object and the animator belong to the new weapon, so
    // listeners can read them.
    OnWeaponChanged.Invoke();
    if (CurrentWeaponSubtypeId != nullptr) {
        CurrentWeaponSubtypeId->SetValue(data.SubtypeID());
    }
}

void WeaponSpawner::UpdateAnimator(const WeaponDataSoBase& data, WeaponObjectBase& weapon)
{
    AnimatorController->OnWeaponChanged(data, weapon);
}

} // namespace Game
