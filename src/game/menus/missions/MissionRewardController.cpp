/*
 * Counts the badges of claimed missions for each tab, moves the bar to match, deals reward data to
 * the chests and sets the flags behind the mission dots. Created builds the chest data of both
 * tabs, since the flags cover the hidden one as well. Claiming a mission updates badges and flags
 * at once, while the chests wait for the bar to fill.
 */
#include "game/menus/missions/MissionRewardController.h"

#include "engine/ui/TextBlock.h"
#include "game/menus/missions/MissionPanelController.h"
#include "game/menus/missions/MissionRewardChest.h"
#include "game/menus/missions/MissionRewardData.h"
#include "game/menus/missions/MissionSaveLoadController.h"
#include "torvelin/bars/TorvelinProgressBar.h"
#include "torvelin/formats/TimeFormat.h"
#include "torvelin/values/ReferenceValues.h"

#include <algorithm>

using namespace Engine;
using namespace Torvelin;

namespace Game {

namespace {

constexpr float BAR_DELAY = 1.0f; ///< While the badges fly.
constexpr float BAR_SECONDS = 0.5f;

bool WaitsForVideo(const MissionDataSo* mission)
{
    return mission->InfoData.IsRewardedMission && !mission->IsClaimed && !mission->ProgressData.IsProgressComplete();
}

} // namespace

bool MissionRewardController::Tab::HasUnclaimedChest() const
{
    return std::ranges::any_of(ChestData, [](const auto& chest) { return !chest->IsClaimed; });
}

bool MissionRewardController::Tab::HasClaimableChest() const
{
    // Uses the tab's own badges, so it also answers for the hidden tab. The threshold comes from
    // the chest data, while CanClaim reads the chest component, so the two must agree.
    return std::ranges::any_of(
        ChestData, [this](const auto& chest) { return !chest->IsClaimed && chest->TargetBadge() <= Badges; });
}

bool MissionRewardController::CanClaim(int index) const { return ActiveTab().Badges >= Chests.at(index)->TargetBadge; }

// Once a tab's chests are all claimed, more badges would open nothing, so its missions no longer
// light a dot.
void MissionRewardController::UpdateRefs()
{
    const auto set = [](BoolRef* flag, bool value) { Require(flag, "mission flag").SetValue(value); };
    set(CanClaimDailyMission, _daily.HasUnclaimedChest() && Library->HaveClaimableDailyMission());
    set(CanClaimWeeklyMission, _weekly.HasUnclaimedChest() && Library->HaveClaimableWeeklyMission());
    set(HaveClaimableDailyChest, _daily.HasClaimableChest());
    set(HaveClaimableWeeklyChest, _weekly.HasClaimableChest());
    set(HaveRewardedMission, _daily.HasUnclaimedChest() && std::ranges::any_of(Library->DailyMissions, WaitsForVideo));
}

void MissionRewardController::Created()
{
    Subscribe();
    UpdateBadges();
    BuildChestData(_daily, MissionRewardChestData::DAILY_KEY_PATTERN, DateTime::Now().Day());
    BuildChestData(_weekly, MissionRewardChestData::WEEKLY_KEY_PATTERN,
                   MissionSaveLoadController::Instance()->DateOfBeginningOfDailyCycle.Day());
}

void MissionRewardController::Update()
{
    const MissionSaveLoadController& cycles = *MissionSaveLoadController::Instance();
    const double seconds = _isDailyActive ? cycles.GetDailyResetRemainingTime() : cycles.GetWeeklyResetRemainingTime();
    // Cut to whole seconds and held at 0 once the reset time has passed: 59.9 gives 59, and -3
    // gives 0.
    RemainingTimeTextBlock->SetText(TimeFormat::FormatTime(static_cast<float>(std::max(TruncateToInt(seconds), 0))));
}

void MissionRewardController::Subscribe()
{
    for (const MissionList* set : {&Require(Library, "mission library").DailyMissions, &Library->WeeklyMissions}) {
        for (MissionDataSo* mission : *set) {
            // Connected ahead of UpdateRefs, which reads the badge counts that UpdateBadges
            // renews. Progress alone earns no badges, so it needs just the flags.
            mission->OnClaimed.Connect(*this, &MissionRewardController::UpdateBadges);
            mission->OnClaimed.Connect(*this, &MissionRewardController::UpdateRefs);
            mission->OnProgressUpdated.Connect(*this, &MissionRewardController::UpdateRefs);
        }
    }
    PanelController->OnDailyTabActivated.Connect(*this, &MissionRewardController::OnDailyTabActivated);
    PanelController->OnDailyTabActivated.Connect(*this, &MissionRewardController::UpdateRefs);
    PanelController->OnWeeklyTabActivated.Connect(*this, &MissionRewardController::OnWeeklyTabActivated);
    PanelController->OnWeeklyTabActivated.Connect(*this, &MissionRewardController::UpdateRefs);
    for (const Ref<MissionRewardChest>& chest : Chests) {
        chest->OnClaimed.Connect(*this, &MissionRewardController::UpdateRefs);
    }
}

void MissionRewardController::BuildChestData(Tab& tab, std::string_view keyPattern, int day) const
{
    for (int i = 0; i < std::ssize(Chests); ++i) {
        // The place and the day add up to the seed: index 2 on day 14 gives 16.
        const MissionRewardChestData data{
            .Seed = static_cast<float>(i + day), .SaveKey = Format(keyPattern, i), .Index = i};
        // Loaded at once, because Started sets the flags from these claims.
        tab.ChestData.emplace_back(std::make_shared<MissionRewardChestData>(data))->Load();
    }
}

void MissionRewardController::ShowTab(bool daily)
{
    // A fill still running would pull the bar towards the other tab's target. With it stopped, the
    // bar jumps to the new tab's value.
    _progressTween.Kill();
    _isDailyActive = daily;
    ProgressBar->SetProgress(BarTarget());
    UpdateBadges();
    RefreshChests();
}

void MissionRewardController::UpdateBadges()
{
    _daily.Badges = Library->GetDailyMissionBadgeCount();
    _weekly.Badges = Library->GetWeeklyMissionBadgeCount();
    UpdateBar();
}

void MissionRewardController::UpdateBar()
{
    if (Approximately(ProgressBar->Progress(), BarTarget())) {
        return;
    }
    // A claim during a fill starts over from where the bar stands: with rewards of 10 and 20
    // claimed quickly from 0, the target 0.1 gives way to 0.3 and the delay runs again.
    _progressTween.Kill();
    const auto fill = [this](float progress) { ProgressBar->SetProgress(progress); };
    // The chests are refreshed on completion, 1.5 seconds after the claim: the delay plus the
    // fill.
    _progressTween = Tweens::Value(*this, ProgressBar->Progress(), BarTarget(), BAR_SECONDS, fill)
                         .SetDelay(BAR_DELAY)
                         .OnComplete([this] { RefreshChests(); });
}

void MissionRewardController::RefreshChests()
{
    const MissionRewardHolder& holder =
        Require(_isDailyActive ? DailyRewardHolder : WeeklyRewardHolder, "chest rewards");
    for (std::size_t i = 0; i < Chests.size(); ++i) {
        // Both lists are read by chest index, so the holder needs an entry for each chest, as
        // BuildChestData makes for the tab.
        Chests[i]->SetReward(holder.MissionChests.at(i), ActiveTab().ChestData.at(i));
    }
}

} // namespace Game
