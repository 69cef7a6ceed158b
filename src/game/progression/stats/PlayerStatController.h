#pragma once

#include "game/progression/equipment/EquipmentTypes.h"
#include "game/progression/stats/StatControllerCore.h"

namespace Game {

class SkillTowerLibrary;

/// Builds the player's stats from base values, level, equipped items and bought perks: when it starts, and again
/// whenever the items or perks change. A rebuild drops the modifiers that others added.
class PlayerStatController final : public StatControllerCore {
public:
    /// After a rebuild, and whenever the current holder raises its own.
    Engine::Signal<> OnStatsChanged;
    Engine::Ref<Torvelin::HealthCore> ActorHealth; ///< Unset in the menu, where perks that follow it are left out.
    Game::SkillTowerLibrary* SkillTowerLibrary = nullptr;

    // The tower's match perks are dormant except between these two.
    void ActivateMatchPerks();
    void DeactivateMatchPerks();

    void NotifyStatChanged();
    /// The player level that the last rebuild counted.
    int BuiltAtLevel() const { return _builtAtLevel; }
    /// Starts before whatever reads a major perk's flag, and before the bots ask the tower, which it loads.
    int Order() const override { return -10; }

private:
    void Enabled() override;
    void Started() override;
    void Disabled() override;

    void ResetAndCalculateStats();
    void InitializeStats();
    void OnEquipped(const EquipmentInstance& item);
    void AddPerks(const std::vector<Perk*>& perks);
    void UnregisterEvents();

    EquipmentList _registeredEquipments;
    std::vector<Perk*> _towerPerks;
    int _builtAtLevel = 0;
};

} // namespace Game
