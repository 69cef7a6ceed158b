/*
 * Keeps track of the player's chapter and of the chapters' saves. The stored number counts from 1,
 * list positions and save keys from 0, and the getters convert between them. Load also numbers the
 * chapters, so it has to run before code that relies on ChapterNo.
 */
#include "game/menus/chapters/ChapterLibrary.h"

#include "game/menus/analytics/AnalyticsInit.h"
#include "game/menus/chapters/ChapterSo.h"
#include "torvelin/debug/EditorDebug.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Torvelin;

namespace Game {

namespace {

// Chapter 1 is saved as Chapter_0. Reordering the list would hand a chapter the save of another.
std::string SaveKeyOf(int position) { return Format("Chapter_{}", position); }

} // namespace

ChapterSo* ChapterLibrary::GetCurrentChapter() const
{
    // A stored 9 in a list of five gives index 8, held to 4. The empty list is caught first
    // because std::clamp needs a low bound that is not above the high one.
    return ChapterList.empty() ? nullptr : ChapterList[std::clamp(GetCurrentChapterIndex(), 0, GetChapterCount() - 1)];
}

ChapterSo* ChapterLibrary::GetNextChapter() const
{
    // The current chapter's number is the position of the next: in chapter 2, position 2 holds
    // chapter 3.
    const int position = CurrentChapterIndex->Value();
    return position < GetChapterCount() ? ChapterList.at(position) : nullptr;
}

int ChapterLibrary::GetCurrentChapterIndex() const { return SaturatingAdd(CurrentChapterIndex->Value(), -1); }

bool ChapterLibrary::HasWonABattle() const
{
    // Needs at least one chapter in the list.
    const ChapterSo& chapter = *GetCurrentChapter();
    return chapter.ChapterNo > 1 || chapter.CurrentWinCount > 0;
}

void ChapterLibrary::IncreaseChapterIndex()
{
    SetCurrentChapter(SaturatingAdd(CurrentChapterIndex->Value(), 1));
    // Comes after the number is set, which decides the chapter to unlock, and before the signal,
    // so listeners find it unlocked.
    Require(GetCurrentChapter(), "chapter").UnlockAll();
    OnChapterChanged.Invoke();
}

void ChapterLibrary::SetCurrentChapter(int number)
{
    CurrentChapterIndex->SetValue(number);
    // With five chapters, 7 becomes 5. For an empty list min gives 0 and max lifts it to 1.
    CurrentChapterIndex->SetValue(std::max(1, std::min(number, GetChapterCount())));
}

void ChapterLibrary::RaiseUnlockChapterEvent(int index) const
{
    AnalyticsInit::LogEvent("chapter_unlocked", {{"chapter_no", index}});
    EditorDebug::Log(Format("Chapter {} Unlocked", index));
}

void ChapterLibrary::Save() const
{
    for (int position = 0; position < GetChapterCount(); ++position) {
        ChapterList[position]->Save(SaveKeyOf(position));
    }
}

void ChapterLibrary::Load()
{
    for (int position = 0; position < GetChapterCount(); ++position) {
        ChapterSo& chapter = *ChapterList[position];
        chapter.SetChapterNo(position + 1);
        chapter.Load(SaveKeyOf(position));
        chapter.IsLastChapter = position + 1 == GetChapterCount();
    }
}

} // namespace Game
