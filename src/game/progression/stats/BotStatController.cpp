/*
 * Builds a bot's stats in layers on one holder: base values first, then equipment with its perks
 * and the tower's minor perks, then the level's damage and health. The equipment signal starts the
 * work, or creation itself if InitializeOnAwake is set. Perks pass through the base class's
 * InitializePerk, which decides whether they may be activated.
 */
#include "game/progression/stats/BotStatController.h"

#include "game/battle/actors/ActorHealth.h"
#include "game/bots/brain/BotBrain.h"
#include "game/bots/loadout/BotEquipmentHolder.h"
#include "game/progression/equipment/EquipmentInstance.h"
#include "game/progression/perks/MajorPerk.h"
#include "game/progression/skill_tower/SkillTowerLibrary.h"
#include "game/progression/stats/PlayerLevelUpBuffs.h"

using namespace Engine;

namespace Game {

void BotStatController::InitializeStatModifiers()
{
    if (!_isInitialized) {
        InitializeStats();
    }
    if (EquipmentHolder) {
        AddEquipmentAndPerks();
    }
    if (Brain) {
        // These are totals up to BotLevel, so one pair of modifiers covers all levels gained.
        for (const auto& buff : PlayerLevelUpBuffs::ModifiersAtLevel(Brain->BotLevel)) {
            CurrentStats->AddStatModifier(buff);
        }
    }
}

void BotStatController::Created()
{
    if (EquipmentHolder) {
        EquipmentHolder->OnEquipmentsChanged.Connect(*this, &BotStatController::InitializeStatModifiers);
    }
    if (InitializeOnAwake) {
        InitializeStatModifiers();
    }
}

void BotStatController::InitializeStats()
{
    // Set before the signal, so that a listener calling InitializeStatModifiers does not build the
    // holder a second time.
    _isInitialized = true;
    ReplaceStats();
    OnInitialized.Invoke();
}

void BotStatController::AddEquipmentAndPerks()
{
    for (const auto& item : EquipmentHolder->Equipments) {
        CurrentStats->AddStatModifier(item->GetItemStat());
        for (const Perk* perk : item->GetUnlockedPerks()) {
            AddPerk(perk);
        }
    }
    for (const auto& entry : Require(TowerLibrary, "skill tower").GetMinorPerksByLevel(Brain->BotLevel)) {
        AddPerk(entry->Perk);
    }
}

void BotStatController::AddPerk(const Perk* perk)
{
    // A major perk is a saved flag, and that belongs to the player.
    if (dynamic_cast<const MajorPerk*>(perk) != nullptr) {
        return;
    }
    // Without a health, a perk that follows it is skipped.
    if (InitializePerk(Require(perk, "perk"), Brain->Health)) {
        perk->ActivateAbility(*this);
    }
}

} // namespace Game
