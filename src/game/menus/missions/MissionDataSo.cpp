#include "game/menus/missions/MissionDataSo.h"

#include "engine/core/Math.h"
#include "engine/save/SaveStore.h"
#include "torvelin/events/GameEvent.h"

#include <algorithm>

using namespace Engine;

namespace Game {

namespace {

int ListPlace(const MissionDataSo& mission)
{
    if (mission.IsClaimed) {
        return 2;
    }
    return mission.IsClaimable() ? 0 : 1;
}

int BadgeCount(const MissionList& missions)
{
    int badges = 0;
    for (const MissionDataSo* mission : missions) {
        if (mission->IsClaimed) {
            badges = SaturatingAdd(badges, mission->InfoData.Reward);
        }
    }
    return badges;
}

} // namespace

void MissionDataSo::IncreaseProgress()
{
    ProgressData.CurrentCount = SaturatingAdd(ProgressData.CurrentCount, 1);
    OnProgressUpdated.Invoke();
    if (ProgressData.IsProgressComplete()) {
        Require(OnAnyMissionCompleted, "mission-completed event").Raise(this);
    }
    Save();
}

void MissionDataSo::ClaimReward()
{
    if (std::exchange(IsClaimed, true)) {
        return;
    }
    OnClaimed.Invoke();
    Require(OnAnyMissionClaimed, "mission-claimed event").Raise(this);
    Save();
}

void MissionDataSo::Save() const
{
    SaveStore::Save(ProgressSaveKey(), ProgressData.CurrentCount);
    SaveStore::Save(IsClaimedSaveKey(), IsClaimed);
}

void MissionDataSo::Load()
{
    const int count = SaveStore::Load(ProgressSaveKey(), 0);
    IsClaimed = SaveStore::Load(IsClaimedSaveKey(), false);
    // Play never counts below 0. It may count past the goal, once an update has lowered it: that mission is complete,
    // and its claim flag tells whether it was paid. A damaged claim counts as made once the goal is reached, so that
    // it pays at most once, and never before it is earned.
    const bool isCountDamaged = count < 0;
    const bool isClaimDamaged = SaveStore::WasDamaged(IsClaimedSaveKey());
    if (isClaimDamaged) {
        IsClaimed = count >= ProgressData.RequiredCount;
    }
    ProgressData.CurrentCount = std::max(count, 0);
    if (isCountDamaged || isClaimDamaged) {
        Save();
    }
}

void MissionDataSo::Reset()
{
    ProgressData.CurrentCount = 0;
    IsClaimed = false;
    Save();
}

int MissionDataSo::CompareTo(const MissionDataSo* other) const
{
    return other == nullptr ? 1 : std::clamp(ListPlace(*this) - ListPlace(*other), -1, 1);
}

int MissionLibrary::GetDailyMissionBadgeCount() const { return BadgeCount(DailyMissions); }

int MissionLibrary::GetWeeklyMissionBadgeCount() const { return BadgeCount(WeeklyMissions); }

bool MissionLibrary::HaveClaimableDailyMission() const
{
    return std::ranges::any_of(DailyMissions, &MissionDataSo::IsClaimable);
}

bool MissionLibrary::HaveClaimableWeeklyMission() const
{
    return std::ranges::any_of(WeeklyMissions, &MissionDataSo::IsClaimable);
}

} // namespace Game
