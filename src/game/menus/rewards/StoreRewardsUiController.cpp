/*
 * Lists the pending rewards as views and pays them on the claim. After a delay, Spawn empties the
 * container, adds the views kind by kind and lets PopIn scale them up in the order of
 * _spawnedViews. The rewards stay in StoreRewardHolder, which the views only read and
 * ClaimButtonClicked pays out. _spawning holds whichever wait is running, so a new spawn or a
 * clear cancels it. A second controller picks the crate picture to show.
 */
#include "game/menus/rewards/StoreRewardsUiController.h"

#include "engine/tween/Tween.h"
#include "engine/ui/TextBlock.h"
#include "game/menus/chapters/UnlockableViews.h"
#include "game/menus/rewards/SpawnItemView.h"
#include "game/menus/store/StoreRewardHolder.h"
#include "game/progression/tokens/UpgradeToken.h"
#include "game/progression/values/GameRefValues.h"
#include "game/progression/visuals/CountVisuals.h"
#include "game/progression/visuals/EquipmentVisuals.h"

using namespace Engine;

namespace Game {

namespace {

// In seconds: three views start to pop in at 0.5, 0.65 and 0.8.
constexpr float FIRST_POP_DELAY = 0.5f;
constexpr float POP_INTERVAL = 0.15f;
constexpr float POP_SECONDS = 0.2f;

} // namespace

void StoreRewardsUiController::SpawnRewardViews()
{
    // A second call during the delay starts the wait afresh, so the list is built once; it also
    // cancels an OnViewsShown still to come.
    _spawning.Kill();
    _spawning = Tweens::DelayedCall(*this, SpawnDelay, [this] { Spawn(); });
}

void StoreRewardsUiController::ClaimButtonClicked()
{
    StoreRewardHolder::AfterClaimedRewards();
    ClearViews();
}

void StoreRewardsUiController::ClearViews()
{
    for (int index = RewardContainer->ChildCount() - 1; index >= 0; --index) {
        SceneObject& child = RewardContainer->Child(index).GetObject();
        // The XP view is reused by ShowXp, so it is hidden below and not destroyed.
        if (XpRewardView != &child) {
            child.Destroy();
        }
    }
    XpRewardView->SetActive(false);
    _spawnedViews.clear();
    // Clearing before the last view has popped in also means that OnViewsShown is not sent for
    // that list.
    _spawning.Kill();
}

void StoreRewardsUiController::Created() { StoreRewardHolder::ResetRewards(); }

void StoreRewardsUiController::Spawn()
{
    ClearViews();
    ShowXp();
    SpawnCounts();
    for (const auto& reward : StoreRewardHolder::GetEquipmentRewards()) {
        _spawnedViews.push_back(
            SpawnItemView<RewardPanelEquipmentVisual>(EquipmentRewardView, *RewardContainer, reward->Equipment));
    }
    SpawnTokens();
    for (const auto& reward : StoreRewardHolder::GetUnlockableRewards()) {
        _spawnedViews.push_back(SpawnItemView<UnlockableView>(UnlockableRewardView, *RewardContainer, *reward));
    }
    // Comes after ClearViews, which would kill the wait that PopIn stores in _spawning.
    PopIn();
    OnViewsSpawned.Invoke(static_cast<int>(_spawnedViews.size()));
}

void StoreRewardsUiController::ShowXp()
{
    // With no XP the view stays hidden, as ClearViews left it.
    if (const int xp = TotalAmount(StoreRewardHolder::GetXpRewards()); xp != 0) {
        XpRewardView->SetActive(true);
        XpAmountText->SetText(std::to_string(xp));
        _spawnedViews.push_back(XpRewardView->GetTransform());
    }
}

void StoreRewardsUiController::SpawnCounts()
{
    // Both kinds of coin reward share one view, and the sum stops at the limit of int where a
    // plain addition would overflow.
    const int coins = SaturatingAdd(TotalAmount(StoreRewardHolder::GetCoinRewards()),
                                    TotalAmount(StoreRewardHolder::GetCoinTimeRewards()));
    if (coins != 0) {
        _spawnedViews.push_back(SpawnItemView<CoinVisual>(CoinRewardView, *RewardContainer, coins));
    }
    if (const int gems = TotalAmount(StoreRewardHolder::GetGemRewards()); gems != 0) {
        _spawnedViews.push_back(SpawnItemView<GemVisual>(GemRewardView, *RewardContainer, gems));
    }
    const auto keyRewards = StoreRewardHolder::GetKeyRewards();
    if (const int keys = TotalAmount(keyRewards); keys != 0) {
        // A total other than 0 means that there is a first reward; its ChestType is the one shown
        // with the sum.
        _spawnedViews.push_back(
            SpawnItemView<Game::KeyVisual>(KeyVisual, *RewardContainer, keyRewards.front()->ChestType, keys));
    }
}

void StoreRewardsUiController::SpawnTokens()
{
    for (const EquipmentType type : EnumValues<EquipmentType>()) {
        // A fresh copy for each type, since the next line strips it down to the tokens of that
        // type. Rewards of 2 and 3 for one type become a single view of 5.
        auto rewards = StoreRewardHolder::GetTokenRewards();
        std::erase_if(rewards, [type](const auto& reward) { return !reward->Token || reward->Token->UsedFor != type; });
        if (!rewards.empty()) {
            _spawnedViews.push_back(SpawnItemView<UpgradeTokenVisual>(TokenRewardView, *RewardContainer,
                                                                      rewards.front()->Token, TotalAmount(rewards)));
        }
    }
}

void StoreRewardsUiController::PopIn()
{
    float delay = FIRST_POP_DELAY;
    for (const Ref<Transform>& view : _spawnedViews) {
        // The XP view outlives a list, so a scale tween from an earlier one could still be running
        // on it.
        Tweens::Kill(*view);
        view->SetLocalScale(Vector3());
        Tweens::Scale(*view, 1.0f, POP_SECONDS).SetEase(Ease::OutBack).SetDelay(delay);
        delay += POP_INTERVAL;
    }
    // The loop leaves delay one interval past the last start. For three views, 0.95 - 0.15 + 0.2
    // gives 1.0, when the view begun at 0.8 is done.
    const float shownAfter = _spawnedViews.empty() ? 0.0f : delay - POP_INTERVAL + POP_SECONDS;
    _spawning = Tweens::DelayedCall(*this, shownAfter, [this] { OnViewsShown.Invoke(); });
}

void ChestResultUiController::Enabled()
{
    // All are hidden first, so an earlier picture does not linger and a crate that matches none
    // shows none.
    Chest1View->SetActive(false);
    Chest2View->SetActive(false);
    Chest3View->SetActive(false);

    const StoreCrateData* crate = SelectedCrate->Value();
    if (crate == Chest1Data) {
        Chest1View->SetActive(true);
    } else if (crate == Chest2Data) {
        Chest2View->SetActive(true);
    } else if (crate == Chest3Data) {
        Chest3View->SetActive(true);
    }
}

} // namespace Game
