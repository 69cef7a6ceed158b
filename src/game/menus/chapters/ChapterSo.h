#pragma once

#include "game/menus/rewards/RewardContainer.h"

namespace Game {

class ChapterSo;
class ChapterUnlockableSo;

/// A milestone: the chest that a number of wins in its chapter earns.
class ChapterRewardData {
public:
    RewardContainer RewardInfo;
    int TargetWinCount = 0; ///< Also a part of its save key.
    bool IsClaimed = false;

    /// Whether the wins are there, claimed or not.
    bool IsCompleted() const;
    /// Saves at once.
    void ClaimReward();
    void Save() const;
    void Load(const std::string& saveKey, const ChapterSo& chapterSo);

private:
    const ChapterSo* _chapterSo = nullptr;
    std::string _saveKey;
};

/// One chapter, with the player's progress in it.
class ChapterSo final : public Engine::Asset {
public:
    int ChapterNo = 0; ///< From 1; set by the library as it loads.
    bool IsLastChapter = false;
    std::string ChapterDescription;
    int TargetWinCount = 0;
    int CurrentWinCount = 0; ///< Counts on past the target.
    Engine::Sprite* ChapterIcon = nullptr;
    std::vector<ChapterRewardData> RewardData;
    std::vector<ChapterUnlockableSo*> Unlockables;

    bool IsCompleted() const { return CurrentWinCount >= TargetWinCount && IsAllRewardsClaimed(); }
    bool IsAllRewardsClaimed() const { return GetUnclaimedRewardCount() == 0; }
    /// Reached or not.
    int GetUnclaimedRewardCount() const;
    ChapterRewardData& GetRewardData(int rewardIndex) { return RewardData.at(rewardIndex); }

    void SetChapterNo(int chapterNo) { ChapterNo = chapterNo; }
    void UnlockAll();
    /// Saves at once.
    void AddWinCount();
    void Save(const std::string& saveKey);
    void Load(const std::string& saveKey);

private:
    std::string WinCountKey() const { return _saveKey + "_currentWinCount"; }

    std::string _saveKey;
};

} // namespace Game
