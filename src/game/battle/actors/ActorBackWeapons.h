#pragma once

#include "engine/scene/Component.h"

namespace Game {

class BattleStatsController;
class BattleStatSo;
class EnemyDetector;
class ResourceDetector;
class WeaponDataSoBase;
class WeaponEvolutionLibrary;
class WeaponSpawner;

/// The model of one weapon evolution as it is carried on the back.
class ActorBackWeaponObject final : public Engine::Component {
public:
    WeaponDataSoBase* WeaponData = nullptr;
};

/// Shows on a fighter's back whichever of its weapon and its tool is not in its hands.
class ActorBackWeapons final : public Engine::Component {
public:
    Engine::Ref<Game::ResourceDetector> ResourceDetector;
    Engine::Ref<Game::EnemyDetector> EnemyDetector;
    Engine::Ref<BattleStatsController> BattleStats;
    BattleStatSo* WeaponStat = nullptr;
    /// Each weapon's evolutions by rising level. Those of the weapons the fighter does not hold are destroyed.
    std::vector<Engine::Ref<ActorBackWeaponObject>> Weapons;
    Engine::Ref<Engine::SceneObject> WeaponHolder;
    Engine::Ref<WeaponSpawner> Spawner;
    WeaponEvolutionLibrary* EvolutionLibrary = nullptr;
    BattleStatSo* HarvestStat = nullptr;
    Engine::Ref<Engine::SceneObject> ToolsHolder;
    std::vector<Engine::Ref<Engine::Transform>> Tools; ///< By rising level.

private:
    void Enabled() override;
    void Started() override;
    void Disabled() override;
    void OnDetectionChanged();
    void OnWeaponChanged();
    void ShowWeaponOfLevel();
    void ShowToolOfLevel();

    bool _initialized = false;
};

} // namespace Game
