/*
 * Creates the objects that keep the player's XP, tokens, items and paid rewards, and connects them
 * to the assets in Progression(), which must be loaded first. Services that need the same value
 * get the same reference, so the XP controller and the level-up buffs share one CurrentLevel.
 * Items and tokens are saved in two ways: by handlers on OnBalancesSaved, and at once by
 * SaveHoldings, which also saves the balances.
 */
#include "content/progression/PlayerServices.h"

#include "content/audio/Sounds.h"
#include "content/progression/Progression.h"
#include "engine/scene/Scenes.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "game/progression/rewards/RewardHolder.h"
#include "game/progression/stats/PlayerLevelUpBuffs.h"
#include "game/progression/stats/PlayerStatController.h"
#include "game/progression/tokens/PlayerTokenHolderController.h"
#include "game/progression/tokens/UpgradeToken.h"
#include "game/progression/values/GameRefValues.h"
#include "game/progression/xp/PlayerXpController.h"
#include "game/progression/xp/XpManager.h"
#include "torvelin/currency/BalanceManager.h"

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

void AddXpService(const ProgressionAssets& assets)
{
    SceneObject& object = SceneObject::Create("PlayerXp");
    XPGroup& table = object.Add<XpManager>().XPGroupList.emplace_back();
    // The table takes the name that the controller itself declares, so the two cannot drift apart.
    table.GraphName = PlayerXpController::GRAPH_NAME;
    table.XPValueList = assets.XpTable;

    auto& xp = object.Add<PlayerXpController>();
    xp.CurrentXp = assets.CurrentXp;
    xp.CurrentLevel = assets.CurrentLevel;
    xp.XpRatio = assets.XpRatio;

    auto& buffs = object.Add<PlayerLevelUpBuffs>();
    buffs.PlayerLevel = assets.CurrentLevel;
    buffs.PlayerStats = assets.PlayerStats;
}

void AddTokenService(const ProgressionAssets& assets)
{
    SceneObject& object = SceneObject::Create("PlayerTokens");
    auto& tokens = object.Add<PlayerTokenHolderController>();
    tokens.TokenLibrary = assets.Tokens;
    // One holder for each token in the library, all on the same object. SaveHoldings walks the
    // same TokenHolders list, so a holder left out of it would miss that save.
    for (UpgradeToken* token : assets.Tokens->UpgradeTokens) {
        auto& holder = object.Add<UpgradeTokenHolder>();
        holder.Token = token;
        tokens.TokenHolders.emplace_back(holder);
        OnBalancesSaved().Connect(holder, &UpgradeTokenHolder::Save);
    }
}

void AddInventoryService(const ProgressionAssets& assets)
{
    auto& inventory = SceneObject::Create("PlayerInventory").Add<PlayerEquipmentInventory>();
    inventory.EquipmentLibrary = assets.Equipment;
    inventory.RarityLibrary = assets.RarityLevels;
    inventory.OnAnyEquipmentLevelUp = assets.OnAnyEquipmentLevelUp;
    inventory.IsHaveUpgradableEquipment = assets.IsHaveUpgradableEquipment;
    inventory.IsHaveEquippableEquipment = assets.IsHaveEquippableEquipment;
    inventory.IsHaveMergableEquipment = assets.IsHaveMergableEquipment;
    OnBalancesSaved().Connect(inventory, &PlayerEquipmentInventory::Save);
}

} // namespace

// The scenes' own signal and not a separate one, so listeners share it with everything else that
// is connected to OnLoaded.
Signal<>& OnBalancesSaved() { return Scenes::OnLoaded(); }

// Nothing here is tested for null, so the balance manager and the services of
// AddProgressionServices must exist by the time of the call.
void SaveHoldings()
{
    SceneObject::FindAny<Torvelin::BalanceManager>()->Save();
    PlayerEquipmentInventory::Instance()->Save();
    for (const Ref<UpgradeTokenHolder>& holder : PlayerTokenHolderController::Instance()->TokenHolders) {
        holder->Save();
    }
}

// The player's stats are not among these; AddPlayerStats puts them on an object that the caller
// chooses.
void AddProgressionServices()
{
    AddXpService(Progression());
    AddTokenService(Progression());
    AddInventoryService(Progression());
    AddRewardHolder();
}

void AddRewardHolder()
{
    SceneObject& object = SceneObject::Create("RewardHolder");
    object.Add<RewardHolder>().ClaimSfxPlayer = AddUiSfx(object, Torvelin::SoundEffects::BattleRewardsClaim);
}

PlayerStatController& AddPlayerStats(SceneObject& object)
{
    auto& stats = object.Add<PlayerStatController>();
    stats.BaseStatDataSo = Progression().PlayerBaseStats;
    stats.SkillTowerLibrary = Progression().SkillTower;
    // Set after the fields above, so that whoever reads the reference finds the base stats and the
    // tower in place. A later call replaces the value for everyone who reads it.
    Progression().PlayerStats->SetValue(stats);
    return stats;
}

} // namespace Content
