/*
 * Keeps two holders on the back in opposite states: detection results decide which one shows,
 * while stat levels decide which model inside each is active. The weapon models wait for the first
 * OnWeaponChanged, which strips the list down to the held weapon; the tools need no such step and
 * are set in Started.
 */
#include "game/battle/actors/ActorBackWeapons.h"

#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/gathering/ResourceDetector.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/battle/weapons/WeaponDataSoBase.h"
#include "game/battle/weapons/WeaponSpawner.h"

namespace Game {

using namespace Engine;

namespace {

// Levels count from 1, so level 2 activates models[1]. A level of 0 or beyond the list hides them
// all.
template <class Model>
void ShowOnlyLevel(const std::vector<Ref<Model>>& models, int level)
{
    for (int i = 0; i < std::ssize(models); ++i) {
        models[i]->GetObject().SetActive(i + 1 == level);
    }
}

} // namespace

void ActorBackWeapons::Enabled()
{
    Spawner->OnWeaponChanged.Connect(*this, &ActorBackWeapons::OnWeaponChanged);
    BattleStats->GetStatHolder(WeaponStat)->OnLevelUp.Connect(*this, &ActorBackWeapons::ShowWeaponOfLevel);
    BattleStats->GetStatHolder(HarvestStat)->OnLevelUp.Connect(*this, &ActorBackWeapons::ShowToolOfLevel);
    ResourceDetector->OnDetectionResultChanged.Connect(*this, &ActorBackWeapons::OnDetectionChanged);
    EnemyDetector->OnDetectionResultChanged.Connect(*this, &ActorBackWeapons::OnDetectionChanged);
}

// Sets the first state by hand, since the signals connected in Enabled report only later changes.
void ActorBackWeapons::Started()
{
    OnDetectionChanged();
    ShowToolOfLevel();
}

void ActorBackWeapons::Disabled()
{
    Spawner->OnWeaponChanged.Disconnect(*this);
    BattleStats->GetStatHolder(WeaponStat)->OnLevelUp.Disconnect(*this);
    BattleStats->GetStatHolder(HarvestStat)->OnLevelUp.Disconnect(*this);
    ResourceDetector->OnDetectionResultChanged.Disconnect(*this);
    EnemyDetector->OnDetectionResultChanged.Disconnect(*this);
}

void ActorBackWeapons::OnDetectionChanged()
{
    const bool areDetectorsOn =
        ResourceDetector->GetObject().IsActiveInHierarchy() && EnemyDetector->GetObject().IsActiveInHierarchy();
    // An enemy in range outweighs a resource, and with either detector inactive the fighter does
    // not count as gathering, so the tools stay on the back.
    const bool isGathering =
        areDetectorsOn && !ResourceDetector->ResourcesInRange.empty() && EnemyDetector->EnemiesInRange.empty();
    ToolsHolder->SetActive(!isGathering);
    WeaponHolder->SetActive(isGathering);
}

void ActorBackWeapons::OnWeaponChanged()
{
    const int subtype = Require(Spawner->CurrentWeapon, "CurrentWeapon").SubtypeID();
    // Walks from the end, because erasing entry i shifts only entries that were already checked.
    for (auto i = std::ssize(Weapons) - 1; i >= 0; --i) {
        if (Require(Weapons[i]->WeaponData, "WeaponData").SubtypeID() != subtype) {
            Weapons[i]->GetObject().Destroy();
            Weapons.erase(Weapons.begin() + i);
        }
    }
    _initialized = true;
    ShowWeaponOfLevel();
}

void ActorBackWeapons::ShowWeaponOfLevel()
{
    // Before the list is stripped, positions in it need not match the held weapon's levels, so a
    // level-up that comes earlier is skipped; OnWeaponChanged reads the current level anyway.
    if (_initialized) {
        ShowOnlyLevel(Weapons, BattleStats->GetStatHolder(WeaponStat)->Level());
    }
}

void ActorBackWeapons::ShowToolOfLevel() { ShowOnlyLevel(Tools, BattleStats->GetStatHolder(HarvestStat)->Level()); }

} // namespace Game
