/*
 * Ties the chapter library to the save store and to the level events. At start it loads the index
 * and the chapters, renews the unlocks of the chapters reached, and then makes an advance that is
 * still due. Later wins go to the current chapter, which saves itself, while changes of the index
 * are marked for a later save.
 */
#include "game/menus/chapters/PlayerChapterController.h"

#include "engine/save/SaveStore.h"
#include "game/menus/chapters/ChapterLibrary.h"
#include "game/menus/chapters/ChapterSo.h"
#include "torvelin/events/GameEvent.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Game {

void PlayerChapterController::SaveCurrentChapter()
{
    // Saving earlier would overwrite the player's progress with values that were not loaded yet.
    if (_isLoaded) {
        SaveStore::Save(CURRENT_CHAPTER_SAVE_KEY, CurrentChapterIndex->Value());
        Library->Save();
    }
}

void PlayerChapterController::Started()
{
    if (!IsRegistered()) {
        return;
    }
    // Connected before the load, so that changes of the index made during start are marked too.
    Require(CurrentChapterIndex, "CurrentChapterIndex").OnValueChanged.Connect(*this, [this] {
        _unsaved.MarkChanged();
    });
    LoadCurrentChapter();
    CheckOlderChapters();
    TryUnlockNextChapter();
    Require(LevelCompletedEvent, "LevelCompletedEvent")
        .OnRaise.Connect(*this, &PlayerChapterController::OnLevelCompleted);
}

void PlayerChapterController::FocusChanged(bool hasFocus)
{
    if (!hasFocus) {
        SaveCurrentChapter();
    }
}

void PlayerChapterController::PauseChanged(bool isPaused)
{
    if (isPaused) {
        SaveCurrentChapter();
    }
}

void PlayerChapterController::LoadCurrentChapter()
{
    Require(Library, "Library").SetCurrentChapter(SaveStore::Load(CURRENT_CHAPTER_SAVE_KEY, 1));
    Library->Load();
    // Set last, so that a save in the middle of loading writes nothing.
    _isLoaded = true;
}

void PlayerChapterController::CheckOlderChapters()
{
    for (ChapterSo* chapter : Library->ChapterList) {
        if (chapter->ChapterNo <= CurrentChapterIndex->Value()) {
            // Repeated at each start, this also opens unlockables that were added to a chapter
            // already reached.
            chapter->UnlockAll();
        }
    }
}

void PlayerChapterController::TryUnlockNextChapter()
{
    // An advance that the last run did not get to save.
    const ChapterSo* chapter = Library->GetCurrentChapter();
    if (chapter != nullptr && chapter->IsAllRewardsClaimed()) {
        Library->IncreaseChapterIndex();
    }
}

void PlayerChapterController::OnLevelCompleted()
{
    ChapterSo* chapter = Library->GetCurrentChapter();
    // Wins in the tutorial level do not count towards a chapter.
    if (chapter != nullptr && !IsTutorialLevel->Value()) {
        chapter->AddWinCount();
    }
}

} // namespace Game
