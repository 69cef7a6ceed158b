#include "game/menus/store/StoreRewardHolder.h"

#include "engine/core/Log.h"
#include "game/menus/chapters/ChapterUnlockableSo.h"

using namespace Engine;

namespace Game {

namespace {

/// Rewards of one claim that fly into their counters; the others are paid without.
constexpr int MAX_FLIGHTS = 100;

} // namespace

void StoreRewardHolder::AddReward(std::shared_ptr<LootRewardCore> reward)
{
    Require(reward.get(), "reward");
    _rewards->push_back(std::move(reward));
    HoldCommitsWhilePending();
}

void StoreRewardHolder::AddReward(const ChapterUnlockableSo& unlockable)
{
    const auto reward = std::make_shared<ChapterUnlockableReward>(1, unlockable.RewardType);
    reward->SetData();
    AddReward(reward);
}

void StoreRewardHolder::AfterClaimedRewards()
{
    // Taken off the list first and paid one by one, so a reward that fails neither loses nor repeats the others.
    int flights = 0;
    for (const auto& reward : std::exchange(*_rewards, {})) {
        Guarded(nullptr, [&] {
            reward->Pay(1.0f);
            // Each flight lays out the screen's overlay anew: a mine of many hours at a high level would take minutes.
            if (++flights <= MAX_FLIGHTS) {
                reward->PlayUiAnimationNearCentre();
            }
        });
    }
    // What was paid is committed with this frame, even when the claim queues more, as a chapter's advance does.
    _commitHold->reset();
    OnRewardsClaimed->Invoke();
    HoldCommitsWhilePending();
}

void StoreRewardHolder::ClearRewards()
{
    _rewards->clear();
    HoldCommitsWhilePending();
}

void StoreRewardHolder::HoldCommitsWhilePending()
{
    if (_rewards->empty()) {
        _commitHold->reset();
    } else if (!*_commitHold) {
        _commitHold->emplace();
    }
}

} // namespace Game
