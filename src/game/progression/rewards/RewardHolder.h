#pragma once

#include "game/progression/rewards/LootRewardKinds.h"
#include "torvelin/services/Singletons.h"

namespace Torvelin {
class SfxPlayer;
}

namespace Game {

/// The rewards paid since the list was last emptied, for the level-end panel and the fly-in after a battle.
/// Creating a holder, a second copy too, empties the list.
class RewardHolder final : public Torvelin::TorvelinSingletonPersistent<RewardHolder> {
public:
    static constexpr std::string_view COMING_FROM_BATTLE_KEY = "ComingFromBattle";

    Engine::Ref<Torvelin::SfxPlayer> ClaimSfxPlayer;

    static void AddReward(std::shared_ptr<LootRewardCore> reward);
    static void ClearRewards() { _rewards->clear(); }
    static const RewardList& GetRewards() { return *_rewards; }

    static auto GetCoinRewards() { return RewardsOfKind<CoinReward>(*_rewards); }
    static auto GetCoinTimeRewards() { return RewardsOfKind<CoinTimeReward>(*_rewards); }
    static auto GetEquipmentRewards() { return RewardsOfKind<EquipmentReward>(*_rewards); }
    static auto GetTokenRewards() { return RewardsOfKind<TokenReward>(*_rewards); }
    static auto GetXpRewards() { return RewardsOfKind<XpReward>(*_rewards); }

    /// Merges the coins and the XP into one entry each. After a battle it then flies every entry in and empties the
    /// list.
    void PlayBattleRewardAnimations();

private:
    void Created() override;

    static void CombineRewards();

    static inline Engine::Static<RewardList> _rewards;
};

} // namespace Game
