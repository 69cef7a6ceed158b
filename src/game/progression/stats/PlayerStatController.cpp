/*
 * Rebuilds the player's stats as a whole: a new holder gets the level buffs, then each item's stat
 * and perks, then the tower's perks. Changes of equipment, item levels and purchases all lead to
 * the same rebuild, so no modifier has to be taken back singly. Subscriptions to the holder and to
 * the items are moved along with each rebuild. Match perks are only initialized here and wait for
 * ActivateMatchPerks.
 */
#include "game/progression/stats/PlayerStatController.h"

#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "game/progression/perks/MajorPerk.h"
#include "game/progression/perks/StatPerks.h"
#include "game/progression/skill_tower/SkillTowerLibrary.h"
#include "game/progression/stats/PlayerLevelUpBuffs.h"
#include "game/progression/stats/StatHelper.h"
#include "game/progression/xp/PlayerXpController.h"

#include <ranges>

using namespace Engine;

namespace Game {

namespace {

template <class Kind>
bool Is(const Perk* perk)
{
    return dynamic_cast<const Kind*>(perk) != nullptr;
}

} // namespace

void PlayerStatController::ActivateMatchPerks()
{
    // Uses the list taken by the last rebuild, not a fresh one from the tower.
    for (const Perk* perk : _towerPerks | std::views::filter(Is<MatchStatPerk>)) {
        perk->ActivateAbility(*this);
    }
}

void PlayerStatController::DeactivateMatchPerks()
{
    for (const Perk* perk : _towerPerks | std::views::filter(Is<MatchStatPerk>)) {
        perk->DeactivateAbility(*this);
    }
}

void PlayerStatController::NotifyStatChanged() { OnStatsChanged.Invoke(); }

void PlayerStatController::Enabled()
{
    PlayerEquipmentInventory::Instance()->OnEquippedItemsChanged.Connect(*this,
                                                                         &PlayerStatController::ResetAndCalculateStats);
    Require(SkillTowerLibrary, "skill tower")
        .OnPerkPurchased.Connect(*this, &PlayerStatController::ResetAndCalculateStats);
}

void PlayerStatController::Started()
{
    // Must come first, because the rebuild asks the tower which perks were bought.
    Require(SkillTowerLibrary, "skill tower").LoadLibrary();
    ResetAndCalculateStats();
}

void PlayerStatController::Disabled()
{
    CurrentStats->OnStatsChanged.Disconnect(*this);
    Require(SkillTowerLibrary, "skill tower").OnPerkPurchased.Disconnect(*this);
    // The inventory may already be gone here, while Enabled counts on it.
    if (const auto inventory = PlayerEquipmentInventory::Instance()) {
        inventory->OnEquippedItemsChanged.Disconnect(*this);
    }
    // A major perk is a saved flag, not a modifier in this holder, so it has to be switched off
    // explicitly.
    for (const Perk* perk : _towerPerks | std::views::filter(Is<MajorPerk>)) {
        perk->DeactivateAbility(*this);
    }
}

void PlayerStatController::ResetAndCalculateStats()
{
    _towerPerks = Require(SkillTowerLibrary, "skill tower").GetPurchasedPerks();
    // Items of the last rebuild are let go first; otherwise one that was taken off would still
    // trigger rebuilds.
    UnregisterEvents();
    InitializeStats();
    for (const auto& item : PlayerEquipmentInventory::Instance()->GetAllEquippedEquipment()) {
        item->OnLevelChanged.Connect(*this, &PlayerStatController::ResetAndCalculateStats);
        _registeredEquipments.push_back(item);
        OnEquipped(*item);
    }
    AddPerks(_towerPerks);
    // Listeners were already called during the rebuild with partial stats; this call comes when
    // everything is in.
    NotifyStatChanged();
}

void PlayerStatController::InitializeStats()
{
    // Others may still share the old holder, and its changes must no longer count as the player's.
    CurrentStats->OnStatsChanged.Disconnect(*this);
    ReplaceStats();
    CurrentStats->OnStatsChanged.Connect(*this, &PlayerStatController::NotifyStatChanged);
    _builtAtLevel = PlayerXpController::Instance()->Level();
    for (const auto& buff : PlayerLevelUpBuffs::ModifiersAtLevel(_builtAtLevel)) {
        // The helper does not raise the holder's signal, so both buffs are announced together by
        // the one call below.
        StatHelper::AddModifierToStat(*this, buff);
    }
    NotifyStatChanged();
}

void PlayerStatController::OnEquipped(const EquipmentInstance& item)
{
    CurrentStats->AddStatModifier(item.GetItemStat());
    AddPerks(item.GetUnlockedPerks());
}

void PlayerStatController::AddPerks(const std::vector<Perk*>& perks)
{
    for (const Perk* perk : perks) {
        // The order of the tests matters: a match perk is initialized too, and only its activation
        // is held back.
        if (InitializePerk(Require(perk, "perk"), ActorHealth) && !Is<MatchStatPerk>(perk)) {
            perk->ActivateAbility(*this);
        }
    }
}

void PlayerStatController::UnregisterEvents()
{
    for (const auto& item : _registeredEquipments) {
        item->OnLevelChanged.Disconnect(*this);
    }
    _registeredEquipments.clear();
}

} // namespace Game
