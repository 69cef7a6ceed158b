/*
 * Keeps a chapter's win count and claimed milestones in step with the save store. Load hands each
 * milestone its key and a pointer back to the chapter, so it must run before a milestone is
 * judged, claimed or saved.
 */
#include "game/menus/chapters/ChapterSo.h"

#include "engine/save/SaveStore.h"
#include "game/menus/chapters/ChapterUnlockableSo.h"

#include <algorithm>

using namespace Engine;

namespace Game {

bool ChapterRewardData::IsCompleted() const { return Require(_chapterSo, "chapter").CurrentWinCount >= TargetWinCount; }

void ChapterRewardData::ClaimReward()
{
    IsClaimed = true;
    Save();
}

void ChapterRewardData::Save() const { SaveStore::Save(_saveKey, IsClaimed); }

void ChapterRewardData::Load(const std::string& saveKey, const ChapterSo& chapterSo)
{
    // The win count tells the milestones of a chapter apart: a chapter key "A" and 3 wins give
    // "A_3_isClaimed". Changing the count therefore leaves the old claim behind.
    _saveKey = Format("{}_{}_isClaimed", saveKey, TargetWinCount);
    _chapterSo = &chapterSo;
    IsClaimed = SaveStore::Load(_saveKey, false);
    // Claimed again, the chest would pay again; unreached, it cannot have been claimed.
    if (SaveStore::WasDamaged(_saveKey)) {
        IsClaimed = IsCompleted();
        Save();
    }
}

int ChapterSo::GetUnclaimedRewardCount() const
{
    return static_cast<int>(std::ranges::count(RewardData, false, &ChapterRewardData::IsClaimed));
}

void ChapterSo::UnlockAll()
{
    for (ChapterUnlockableSo* unlockable : Unlockables) {
        unlockable->Unlock(ChapterNo);
    }
}

void ChapterSo::AddWinCount()
{
    // At the largest int the count stays put; wrapping to a negative number would undo every
    // milestone reached.
    CurrentWinCount = SaturatingAdd(CurrentWinCount, 1);
    // The key is the one that the last Load or Save was given.
    Save(_saveKey);
}

void ChapterSo::Save(const std::string& saveKey)
{
    _saveKey = saveKey;
    for (const ChapterRewardData& milestone : RewardData) {
        milestone.Save();
    }
    SaveStore::Save(WinCountKey(), CurrentWinCount);
}

void ChapterSo::Load(const std::string& saveKey)
{
    _saveKey = saveKey;
    // The wins come first, as a damaged milestone is judged by them. Fewer than none are damaged too.
    CurrentWinCount = std::max(SaveStore::Load(WinCountKey(), 0), 0);
    for (ChapterRewardData& milestone : RewardData) {
        milestone.Load(saveKey, *this);
    }
    for (ChapterUnlockableSo* unlockable : Unlockables) {
        unlockable->Load(ChapterNo);
    }
}

} // namespace Game
