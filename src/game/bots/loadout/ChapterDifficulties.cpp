/*
 * Finds the details that describe the current chapter's bots: the chapter number selects an entry,
 * and the grade from RemoteManager selects one of its details. Missing remote data leads to a
 * default grade, and an unlisted chapter to the last entry, so callers get a reference rather than
 * a null to test.
 */
#include "game/bots/loadout/ChapterDifficulties.h"

#include "engine/core/Log.h"
#include "game/bots/loadout/RemoteManager.h"
#include "torvelin/debug/EditorDebug.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Game {

namespace {

constexpr int DEFAULT_GRADE = 3;

// The default serves two cases: no manager exists, or its table lacks the chapter.
int GradeOf(int chapterNo)
{
    const auto remote = RemoteManager::Instance();
    return remote ? remote->TryGetDifficulty(chapterNo).value_or(DEFAULT_GRADE) : DEFAULT_GRADE;
}

} // namespace

int LevelRange::At(float share) const
{
    return RoundToInt(Lerp(static_cast<float>(Lowest), static_cast<float>(Highest), share));
}

ChapterDifficultyDetailSo* ChapterDifficultyData::GetChapterDifficultyDetail(int difficulty) const
{
    if (difficulty < 1 || difficulty > GRADE_COUNT) {
        Log::Error(Format("Difficulty {0} not found!", difficulty));
        return nullptr;
    }
    // Grade 1 is at index 0. A chapter with too few details makes at() throw.
    return ChapterDifficultyDetails.at(difficulty - 1);
}

ChapterDifficultyDetailSo& ChapterDifficultiesSo::GetCurrentChapterDetails() const
{
    const int chapterNo = Require(CurrentChapterNo, "current chapter value").Value();
    // Keeps a grade from the table within what GetChapterDifficultyDetail accepts: a 7 would
    // become 5.
    const int grade = std::clamp(GradeOf(chapterNo), 1, Game::ChapterDifficultyData::GRADE_COUNT);
    const auto found = std::ranges::find(ChapterDifficultyData, chapterNo, &Game::ChapterDifficultyData::ChapterNo);
    const bool isListed = found != ChapterDifficultyData.end();
    if (!isListed) {
        Torvelin::EditorDebug::LogError(Format("Chapter {0} not found!", chapterNo), this);
    }
    // With no entries at all, size() - 1 wraps round to a huge index and at() throws.
    const auto& chapter = isListed ? *found : ChapterDifficultyData.at(ChapterDifficultyData.size() - 1);
    return Require(chapter.GetChapterDifficultyDetail(grade), "chapter difficulty");
}

void ChapterDifficultiesSo::DebugCurrentDifficulty() const
{
    for (int chapterNo = 1; chapterNo <= std::ssize(ChapterDifficultyData); ++chapterNo) {
        Log::Info(Format("Difficulty of Chapter {}: {}", chapterNo, GradeOf(chapterNo)));
    }
}

} // namespace Game
