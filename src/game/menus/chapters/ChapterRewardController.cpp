/*
 * Shows the current chapter's wins as a bar with a row of chests and blanks, and moves the player
 * on after the last chest. UpdateUI redraws everything from the chapter's data, at start and at
 * each chapter change. The advance has two stages: OnRewardClaimed announces the next chapter and
 * connects the library to the payment of the pending rewards, and that payment then asks the
 * library to raise the index. A chapter change both redraws the bar and removes these connections.
 */
#include "game/menus/chapters/ChapterRewardController.h"

#include "engine/ui/TextBlock.h"
#include "game/menus/chapters/ChapterLibrary.h"
#include "game/menus/chapters/ChapterRewardChest.h"
#include "game/menus/chapters/ChapterSo.h"
#include "game/menus/chapters/ChapterUnlockableSo.h"
#include "game/menus/store/StoreRewardHolder.h"
#include "torvelin/bars/TorvelinProgressBar.h"
#include "torvelin/debug/EditorDebug.h"
#include "torvelin/events/GameEvent.h"
#include "torvelin/values/ReferenceValues.h"

#include <algorithm>

using namespace Engine;
using namespace Torvelin;

namespace Game {

ChapterSo& ChapterRewardController::CurrentChapter() const { return Require(Library->GetCurrentChapter(), "chapter"); }

void ChapterRewardController::OnRewardClaimed()
{
    const int number = Library->CurrentChapterIndex->Value();
    // Chapters count from 1, so the last one's number equals the count: with 8 chapters, chapter 8
    // has no successor to unlock.
    if (!CurrentChapter().IsAllRewardsClaimed() || number == Library->GetChapterCount()) {
        return;
    }
    Library->RaiseUnlockChapterEvent(number + 1);
    OpenMainMenuNonInteractableOverlay->Raise(this);
    StoreRewardHolder::OnRewardsClaimed->Connect(*Library, &ChapterLibrary::IncreaseChapterIndex);
    // Without this the library would stay connected, and the payment of later rewards would ask
    // for another advance.
    Library->OnChapterChanged.Connect(*this, &ChapterRewardController::ClearListeners);
}

void ChapterRewardController::TryAddNextUnlockableRewards()
{
    if (CurrentChapter().Unlockables.empty()) {
        EditorDebug::Log("No unlockables");
        // With nothing to show, the panel event is not raised, and the overlay is told to close
        // here instead.
        CloseMainMenuNonInteractableOverlay->Raise(this);
        return;
    }
    for (const ChapterUnlockableSo* unlockable : CurrentChapter().Unlockables) {
        StoreRewardHolder::AddReward(*unlockable);
    }
    ChapterRewardPanelWillOpen->Raise(this);
}

void ChapterRewardController::ClearListeners()
{
    StoreRewardHolder::OnRewardsClaimed->Disconnect(*Library, &ChapterLibrary::IncreaseChapterIndex);
    Library->OnChapterChanged.Disconnect(*this, &ChapterRewardController::ClearListeners);
}

void ChapterRewardController::Created()
{
    Library->OnChapterChanged.Connect(*this, &ChapterRewardController::UpdateUI);
}

void ChapterRewardController::UpdateUI()
{
    const ChapterSo& chapter = CurrentChapter();
    WinProgressBar->SetMaxSteps(chapter.TargetWinCount);
    WinProgressBar->SetSteps(chapter.CurrentWinCount);
    SpawnChests();
    ChapterCurrentWinCountTextBlock->SetText(
        Format("WIN MATCHES: {}/{}", chapter.CurrentWinCount, chapter.TargetWinCount));
}

void ChapterRewardController::SpawnChests()
{
    for (const Ref<SceneObject>& step : std::exchange(_steps, {})) {
        step->Destroy();
    }

    ChapterSo& chapter = CurrentChapter();
    for (int wins = 1; wins <= chapter.TargetWinCount; ++wins) {
        // A milestone gets a chest only if its count lies from 1 to the target; of two with equal
        // counts, the first is taken.
        const auto milestone = std::ranges::find(chapter.RewardData, wins, &ChapterRewardData::TargetWinCount);
        if (milestone == chapter.RewardData.end()) {
            _steps.push_back(BlankPrefab.Instantiate(ChestHolderTransform.Get()));
            continue;
        }
        SceneObject& chest = RewardChestPrefab.Instantiate(ChestHolderTransform.Get());
        _steps.push_back(chest);
        // Integer division would give 0 for each win short of the target. With the casts, win 2 of
        // 4 gives 0.5, the middle of the holder.
        const float share = static_cast<float>(wins) / static_cast<float>(chapter.TargetWinCount);
        chest.GetComponent<UiBlock>()->SetPositionPercent({share, 0.0f});
        const auto index = static_cast<int>(milestone - chapter.RewardData.begin());
        chest.GetComponent<ChapterRewardChest>()->SetReward(chapter, index, *this);
    }
}

} // namespace Game
