#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Signal.h"

namespace Torvelin {
class GameEvent;
}

namespace Game {

/// What a mission's card says and offers.
struct MissionInfoData {
    std::string Description;
    int Reward = 0; ///< Badges.
    std::string SaveKey;
    Torvelin::GameEvent* GoToMissionEvent = nullptr; ///< May be null.
    bool IsRewardedMission = false;                  ///< A video advances it by one.
};

/// How far a mission has come.
struct MissionProgressData {
    int RequiredCount = 0;
    int CurrentCount = 0; ///< Saved.

    float GetProgress() const { return static_cast<float>(CurrentCount) / static_cast<float>(RequiredCount); }
    bool IsProgressComplete() const { return CurrentCount >= RequiredCount; }
};

/// One counted goal, with the player's progress in it.
class MissionDataSo final : public Engine::Asset {
public:
    Engine::Signal<> OnProgressUpdated;
    Engine::Signal<> OnClaimed;
    Torvelin::GameEvent* OnAnyMissionClaimed = nullptr;
    Torvelin::GameEvent* OnAnyMissionCompleted = nullptr;
    MissionInfoData InfoData;
    MissionProgressData ProgressData;
    bool IsClaimed = false; ///< Saved.

    std::string ProgressSaveKey() const { return InfoData.SaveKey + "_Progress"; }
    std::string IsClaimedSaveKey() const { return InfoData.SaveKey + "_IsClaimed"; }
    bool IsClaimable() const { return !IsClaimed && ProgressData.IsProgressComplete(); }

    /// Does not stop at the required count.
    void IncreaseProgress();
    /// Only the first time; it does not test completion.
    void ClaimReward();
    void Save() const;
    void Load();
    void Reset();
    /// Below 0 when this one comes first: the claimable, then the incomplete, then the claimed.
    int CompareTo(const MissionDataSo* other) const;
};

using MissionList = std::vector<MissionDataSo*>;

/// Both sets of missions.
class MissionLibrary final : public Engine::Asset {
public:
    MissionList DailyMissions;
    MissionList WeeklyMissions;

    // The badges of the set's claimed missions.
    int GetDailyMissionBadgeCount() const;
    int GetWeeklyMissionBadgeCount() const;
    bool HaveClaimableDailyMission() const;
    bool HaveClaimableWeeklyMission() const;
};

} // namespace Game
