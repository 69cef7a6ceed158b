#include "game/menus/store/StoreRewardHolder.h"

#include "engine/core/Log.h"
#include "game/menus/chapters/ChapterUnlockableSo.h"

using namespace Engine;

namespace Game {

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
    for (const auto& reward : std::exchange(*_rewards, {})) {
        Guarded(nullptr, [&] {
            reward->Pay(1.0f);
            reward->PlayUiAnimationNearCentre();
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
