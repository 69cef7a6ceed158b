/*
 * Shows one milestone's chest and pays it out. SetReward ties the chest to the milestone and draws
 * its rewards; ClaimReward later queues those same rewards, so the player gets what was shown.
 * UpdateUI derives the look from the milestone's state, so it has to run after each change to
 * that.
 */
#include "game/menus/chapters/ChapterRewardChest.h"

#include "engine/ui/TextBlock.h"
#include "game/menus/chapters/ChapterRewardController.h"
#include "game/menus/chapters/ChapterSo.h"
#include "game/menus/store/StoreRewardHolder.h"
#include "torvelin/events/GameEvent.h"

using namespace Engine;

namespace Game {

namespace {

constexpr float REWARD_SEED = -1.0f;

} // namespace

void ChapterRewardChest::SetReward(ChapterSo& chapterData, int rewardIndex, ChapterRewardController& rewardController)
{
    // Points into the chapter's data, which must stay alive for as long as the chest uses it.
    _rewardData = &chapterData.GetRewardData(rewardIndex);
    _rewardController = rewardController;
    UpdateRewards();
    UpdateUI();
}

void ChapterRewardChest::ClaimReward()
{
    // Once IsClaimed is set, another click pays nothing.
    if (!IsClaimable()) {
        return;
    }
    // Saved now: the pending rewards hold the commit, so the flag reaches the disk together with what they pay.
    _rewardData->ClaimReward();
    UpdateUI();
    for (const ShownReward& shown : _lootRewards) {
        StoreRewardHolder::AddReward(shown.Reward);
    }
    // Raised after the rewards are queued, so a panel that opens on it can find them.
    ResultPanelOpen->Raise(this);
    _rewardController->OnRewardClaimed();
}

bool ChapterRewardChest::IsClaimable() const
{
    return Require(_rewardData, "milestone").IsCompleted() && !_rewardData->IsClaimed;
}

void ChapterRewardChest::UpdateRewards()
{
    DestroyRewardViews();
    _lootRewards = SpawnRewardViews(_rewardData->RewardInfo.GenerateRewards(REWARD_SEED));
    for (const ShownReward& shown : _lootRewards) {
        shown.View->GetObject().GetComponent<UiBlock>()->SetSize(REWARD_ITEM_SIZE, REWARD_ITEM_SIZE);
    }
}

void ChapterRewardChest::UpdateUI()
{
    // A waiting and a claimed chest both offer the info button and differ in the icon. Only a
    // claimable one has the claim button and the effect.
    const bool isClaimable = IsClaimable();
    ClaimButton->SetActive(isClaimable);
    ReadyForClaimFx->SetActive(isClaimable);
    InfoButton->SetActive(!isClaimable);
    if (!isClaimable) {
        InfoPanel->SetActive(false);
    }
    ChestIcon->SetActive(!_rewardData->IsClaimed);
    ClaimedChestIcon->SetActive(_rewardData->IsClaimed);
    WinTargetTextBlock->SetText(std::to_string(_rewardData->TargetWinCount));
}

} // namespace Game
