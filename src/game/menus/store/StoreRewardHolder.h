#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Static.h"
#include "engine/save/SaveStore.h"
#include "game/progression/rewards/LootRewardKinds.h"

namespace Game {

class ChapterUnlockableSo;

/// The rewards that menu features have handed out and the player has not claimed yet. While any wait, the save store
/// holds its commits, so that what was spent on them reaches the disk only together with them.
class StoreRewardHolder {
public:
    using RewardsClaimed = Engine::Signal<>;

    StoreRewardHolder() = delete;

    /// After every claim, also of nothing.
    static inline Engine::Static<RewardsClaimed> OnRewardsClaimed;

    /// In the order they were queued.
    static const RewardList& Rewards() { return *_rewards; }
    static void AddReward(std::shared_ptr<LootRewardCore> reward);
    /// Queues the news that a chapter opened it.
    static void AddReward(const ChapterUnlockableSo& unlockable);
    /// Pays everything and flies its icons in.
    static void AfterClaimedRewards();

    // Both drop the pending rewards unpaid.
    static void ClearRewards();
    static void ResetRewards() { ClearRewards(); }
    static void RemoveListeners() { OnRewardsClaimed->Clear(); }

    static auto GetCoinRewards() { return RewardsOfKind<CoinReward>(*_rewards); }
    static auto GetCoinTimeRewards() { return RewardsOfKind<CoinTimeReward>(*_rewards); }
    static auto GetGemRewards() { return RewardsOfKind<GemReward>(*_rewards); }
    static auto GetEquipmentRewards() { return RewardsOfKind<EquipmentReward>(*_rewards); }
    static auto GetTokenRewards() { return RewardsOfKind<TokenReward>(*_rewards); }
    static auto GetXpRewards() { return RewardsOfKind<XpReward>(*_rewards); }
    static auto GetKeyRewards() { return RewardsOfKind<KeyReward>(*_rewards); }
    static auto GetUnlockableRewards() { return RewardsOfKind<ChapterUnlockableReward>(*_rewards); }

private:
    static void HoldCommitsWhilePending();

    static inline Engine::Static<RewardList> _rewards;
    static inline Engine::Static<std::optional<Engine::SaveStore::CommitHold>> _commitHold;
};

} // namespace Game
