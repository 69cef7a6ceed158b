/*
 * Gathers rewards in one static list and, after a battle, flies them in and empties it. The save
 * flag decides whether a call plays the animations or just merges the list.
 */
#include "game/progression/rewards/RewardHolder.h"

#include "engine/save/SaveStore.h"
#include "torvelin/audio/SfxPlayer.h"

using namespace Engine;

namespace Game {

void RewardHolder::AddReward(std::shared_ptr<LootRewardCore> reward)
{
    Require(reward.get(), "reward");
    _rewards->push_back(std::move(reward));
}

void RewardHolder::PlayBattleRewardAnimations()
{
    CombineRewards();
    if (!SaveStore::Load(COMING_FROM_BATTLE_KEY, false)) {
        return;
    }
    for (const auto& reward : GetRewards()) {
        reward->PlayUiAnimationNearCentre();
    }
    // Time-based coins were merged into the coin entry above, so this total covers them too.
    if (TotalAmount(GetCoinRewards()) > 0) {
        ClaimSfxPlayer->Play();
    }
    ClearRewards();
    // Without this reset the next call would count as coming from a battle again.
    SaveStore::Save(COMING_FROM_BATTLE_KEY, false);
}

void RewardHolder::Created()
{
    TorvelinSingletonPersistent::Created();
    ClearRewards();
}

void RewardHolder::CombineRewards()
{
    // The totals must be taken before the erase, which drops their entries. Coins of 30 and 20
    // plus a time reward of 50 become one entry of 100.
    const int coins = SaturatingAdd(TotalAmount(GetCoinRewards()), TotalAmount(GetCoinTimeRewards()));
    const int xp = TotalAmount(GetXpRewards());
    std::erase_if(*_rewards, [](const auto& reward) {
        const std::type_info& kind = typeid(*reward);
        return kind == typeid(CoinReward) || kind == typeid(CoinTimeReward) || kind == typeid(XpReward);
    });
    AddReward(std::make_shared<CoinReward>(coins));
    AddReward(std::make_shared<XpReward>(xp));
}

} // namespace Game
