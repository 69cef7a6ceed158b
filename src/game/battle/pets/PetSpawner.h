#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

#include <vector>

namespace Game {

class BotEquipmentHolder;
class EquipmentDataSo;

/// Gives a fighter the pet of its loadout. A skill looks for the owner's detector and stats below this object, so it
/// belongs on the fighter's root.
class PetSpawner final : public Engine::Component {
public:
    std::vector<Engine::Prefab> Pets; ///< Each root holds a PetSkillCore.
    bool OverrideInventory = false;   ///< Takes the bot's loadout in place of the player's.
    Engine::Ref<Game::BotEquipmentHolder> BotEquipmentHolder;

    void SpawnEquippedPet();

private:
    void Enabled() override;
    void Started() override;
    void Disabled() override;
    const EquipmentDataSo* EquippedPet() const;
};

/// Makes a pet vanish with its owner's death.
class PetDeathController final : public Engine::Component {
public:
    Engine::Prefab DeathEffect; ///< It must return itself to the pool.

    void OnDeath();

private:
    void Created() override;
};

} // namespace Game
