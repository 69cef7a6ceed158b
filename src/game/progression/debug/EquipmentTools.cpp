/*
 * Developer calls that act on the live singletons and static reward state: one group empties
 * signals and reward lists, the other adds random items and tokens. The singletons are used
 * without a check, so they must exist before a call.
 */
#include "game/progression/debug/EquipmentTools.h"

#include "game/menus/store/StoreRewardHolder.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "game/progression/rewards/RewardHolder.h"
#include "game/progression/tokens/PlayerTokenHolderController.h"
#include "torvelin/currency/BalanceManager.h"

namespace Game {

namespace {

constexpr int CHEAT_TOKEN_DRAWS = 25;

} // namespace

void EquipmentActionRemover::Remove()
{
    PlayerEquipmentInventory& inventory = *PlayerEquipmentInventory::Instance();
    for (const auto& item : inventory.Inventory) {
        item->OnLevelChanged.Clear();
        item->OnEquipStateChanged.Clear();
        item->OnCanEquipChanged.Clear();
    }
    for (const auto& holder : PlayerTokenHolderController::Instance()->GetTokenHolders()) {
        holder->OnAmountChanged.Clear();
    }
    Torvelin::BalanceManager::OnCoinBalanceChange->Clear();
    // Clear drops the connections of all listeners, whoever made them. VisualCharacter, for one,
    // connects to this signal only in Started, so a character already started no longer follows
    // weapon changes.
    inventory.OnEquippedItemsChanged.Clear();
    StoreRewardHolder::RemoveListeners();
}

void EquipmentActionRemover::RemoveRewards()
{
    RewardHolder::ClearRewards();
    StoreRewardHolder::ResetRewards();
}

void CHEAT_Helper::AddItem() { PlayerEquipmentInventory::Instance()->AddRandomItem(1, true); }

void CHEAT_Helper::AddTokens()
{
    for (int i = 0; i < CHEAT_TOKEN_DRAWS; ++i) {
        PlayerTokenHolderController::Instance()->AddRandomToken();
    }
}

} // namespace Game
