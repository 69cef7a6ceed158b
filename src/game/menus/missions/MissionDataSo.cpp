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
    // Progress stops at the count required, so beyond it, or below 0, it is damaged. Neither a damaged count nor a
    // damaged claim may pay a claim that was not earned, or one that was paid already.
    const bool isCountDamaged = count < 0 || count > ProgressData.RequiredCount;
    const bool isClaimDamaged = SaveStore::WasDamaged(IsClaimedSaveKey());
    if (isClaimDamaged) {
        IsClaimed = !isCountDamaged && count == ProgressData.RequiredCount;
    }
    ProgressData.CurrentCount = !isCountDamaged ? count : IsClaimed ? ProgressData.RequiredCount : 0;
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
