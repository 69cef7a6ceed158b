/*
 * Shows one reward chest as locked, claimable or claimed, and pays it out. SetReward supplies the
 * data and must come before the other calls. MissionRewardController holds the same data object,
 * so a claim made here also counts in its flags.
 */
#include "game/menus/missions/MissionRewardChest.h"

#include "engine/ui/TextBlock.h"
#include "game/menus/missions/MissionRewardController.h"
#include "game/menus/missions/MissionRewardData.h"
#include "game/menus/store/StoreRewardHolder.h"
#include "torvelin/events/GameEvent.h"

using namespace Engine;

namespace Game {

void MissionRewardChest::SetReward(const RewardContainer& container, std::shared_ptr<MissionRewardChestData> data)
{
    _rewardContainer = container;
    _data = std::move(data);
    // Loaded first, since UpdateUI reads the claim flag.
    Data().Load();
    UpdateUI();
    UpdateRewards();
}

void MissionRewardChest::UpdateUI()
{
    const bool isClaimed = Data().IsClaimed;
    const bool isClaimable = !isClaimed && RewardController->CanClaim(Data().Index);
    ReadyForClaimFx->SetActive(isClaimable);
    ClaimButton->SetActive(isClaimable);
    InfoButton->SetActive(!isClaimable);
    if (!isClaimable) {
        InfoPanel->SetActive(false);
    }
    ChestIcon->SetActive(!isClaimed);
    ClaimedChestIcon->SetActive(isClaimed);
    BadgeTextBlock->SetText(Format("{}", TargetBadge));
}

void MissionRewardChest::UpdateRewards()
{
    DestroyRewardViews();
    _lootRewards.clear();
    // The rewards kept are those behind the views, so Claim pays what was shown.
    for (const ShownReward& shown : SpawnRewardViews(_rewardContainer.GenerateRewards(Data().Seed))) {
        shown.View->GetObject().GetComponent<UiBlock>()->SetSize(REWARD_ITEM_SIZE, REWARD_ITEM_SIZE);
        _lootRewards.push_back(shown.Reward);
    }
}

void MissionRewardChest::Claim()
{
    if (std::exchange(Data().IsClaimed, true)) {
        return;
    }
    UpdateUI();
    // Saved before the rewards are queued, so that a stop in between cannot leave a paid chest
    // claimable.
    Data().Save();
    for (const auto& reward : _lootRewards) {
        StoreRewardHolder::AddReward(reward);
    }
    Require(ResultPanelOpen, "results-open event").Raise(this);
    OnClaimed.Invoke();
}

MissionRewardChestData& MissionRewardChest::Data() const { return Require(_data.get(), "chest data"); }

} // namespace Game
