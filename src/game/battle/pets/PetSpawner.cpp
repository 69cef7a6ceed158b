/*
 * Puts the equipped pet under its fighter and removes it when the fighter dies. The player's pet
 * is spawned once at the start from the inventory, a bot's whenever its holder reports changed
 * equipment. The equipped item's data is matched against the pet prefabs, and the first match is
 * created as a child.
 */
#include "game/battle/pets/PetSpawner.h"

#include "engine/scene/Pool.h"
#include "game/battle/pets/PetFollowCharacter.h"
#include "game/battle/pets/PetSkillCore.h"
#include "game/bots/loadout/BotEquipmentHolder.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "torvelin/health/HealthCore.h"

namespace Game {

using namespace Engine;

namespace {

constexpr Vector3 SPAWN_POSITION{0.0f, 2.0f, 0.0f};
constexpr float VANISH_DELAY = 0.1f;

} // namespace

void PetSpawner::Enabled()
{
    if (OverrideInventory) {
        BotEquipmentHolder->OnEquipmentsChanged.Connect(*this, &PetSpawner::SpawnEquippedPet);
    }
}

void PetSpawner::Started()
{
    if (!OverrideInventory) {
        SpawnEquippedPet();
    }
}

void PetSpawner::Disabled()
{
    // A player's spawner may have no holder assigned.
    if (BotEquipmentHolder) {
        BotEquipmentHolder->OnEquipmentsChanged.Disconnect(*this);
    }
}

const EquipmentDataSo* PetSpawner::EquippedPet() const
{
    if (!OverrideInventory) {
        const auto item = PlayerEquipmentInventory::Instance()->GetEquippedEquipment(EquipmentType::Pet);
        return item ? item->Data : nullptr;
    }
    for (const auto& item : BotEquipmentHolder->Equipments) {
        if (item->GetEquipmentType() == EquipmentType::Pet) {
            return item->Data;
        }
    }
    return nullptr;
}

void PetSpawner::SpawnEquippedPet()
{
    const EquipmentDataSo* definition = EquippedPet();
    if (definition == nullptr) {
        return;
    }
    for (const Prefab& pet : Pets) {
        // Compares addresses, so prefab and item must point to the same data object. The sample is
        // read without creating a pet.
        if (pet.Sample().GetComponent<PetSkillCore>()->PetData == definition) {
            // The parent has to be given at creation, because the pet's components look for their
            // owner above them in Created.
            pet.Instantiate(&GetTransform()).GetTransform().SetLocalPosition(SPAWN_POSITION);
            return;
        }
    }
}

void PetDeathController::Created()
{
    // Done at creation, while the owner is still among the pet's parents.
    GetComponentInParent<Torvelin::HealthCore>()->OnDeath.Connect(*this, &PetDeathController::OnDeath);
}

void PetDeathController::OnDeath()
{
    // The pet stays in the scene for another 0.1 seconds, in which it must neither act nor follow.
    GetComponent<PetSkillCore>()->SetEnabled(false);
    GetComponent<PetFollowCharacter>()->SetEnabled(false);
    Pool::Spawn(DeathEffect, GetTransform().Position());
    GetObject().Destroy(VANISH_DELAY);
}

} // namespace Game
