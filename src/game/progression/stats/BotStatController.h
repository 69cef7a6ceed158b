#pragma once

#include "game/progression/stats/StatControllerCore.h"

namespace Game {

class BotBrain;
class BotEquipmentHolder;
class SkillTowerLibrary;

/// Gives a bot the stats of its equipment, its level and the tower's minor perks up to that level.
class BotStatController final : public StatControllerCore {
public:
    Engine::Ref<BotEquipmentHolder> EquipmentHolder;
    Engine::Ref<BotBrain> Brain;
    bool InitializeOnAwake = false;
    SkillTowerLibrary* TowerLibrary = nullptr; ///< The player's controller must have loaded it.
    /// Once, when the stats hold the base values and no modifier yet.
    Engine::Signal<> OnInitialized;

    /// Runs when the equipment is announced. It removes nothing, so a second call adds everything again.
    void InitializeStatModifiers();

private:
    void Created() override;

    void InitializeStats();
    void AddEquipmentAndPerks();
    void AddPerk(const Perk* perk);

    bool _isInitialized = false;
};

} // namespace Game
