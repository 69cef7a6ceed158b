/*
 * Shows and hides the mission dots from shared flags, which MissionRewardController::UpdateRefs
 * sets. MissionDots listens to the flags while enabled and leaves it to the subclass's UpdateDots
 * to turn them into dots.
 */
#include "game/menus/missions/MissionNotify.h"

#include "torvelin/values/ReferenceValues.h"

#include <array>

using namespace Engine;
using namespace Torvelin;

namespace Game {

namespace {

std::array<BoolRef*, 5> AllOf(const MissionFlags& flags)
{
    // Enabled and Disabled both walk this list, so a flag left out would not redraw the dots when
    // it changes.
    return {flags.CanClaimDailyMission, flags.CanClaimWeeklyMission, flags.HaveClaimableDailyChest,
            flags.HaveClaimableWeeklyChest, flags.HaveRewardedMission};
}

} // namespace

bool MissionDots::HasDailyClaim() const { return CanClaimDailyMission->Value() || HaveClaimableDailyChest->Value(); }

bool MissionDots::HasWeeklyClaim() const { return CanClaimWeeklyMission->Value() || HaveClaimableWeeklyChest->Value(); }

void MissionDots::Enabled()
{
    for (BoolRef* flag : AllOf(*this)) {
        Require(flag, "mission flag").OnValueChanged.Connect(*this, &MissionDots::UpdateDots);
    }
    // The flags may have changed while these dots were hidden.
    UpdateDots();
}

void MissionDots::Disabled()
{
    for (BoolRef* flag : AllOf(*this)) {
        Require(flag, "mission flag").OnValueChanged.Disconnect(*this);
    }
}

void MissionNotifyController::UpdateDots()
{
    const bool isRed = HasDailyClaim() || HasWeeklyClaim();
    RedDot->SetActive(isRed);
    PinkDot->SetActive(!isRed && HaveRewardedMission->Value());
}

void MissionTabNotifyController::UpdateDots()
{
    // Each tab is judged alone: a weekly claim turns the menu button red and hides its pink dot,
    // yet the daily tab can still show pink. HaveRewardedMission is set from daily missions, so
    // the weekly tab has no pink dot.
    DailyTabRedNotify->SetActive(HasDailyClaim());
    DailyTabPinkNotify->SetActive(!HasDailyClaim() && HaveRewardedMission->Value());
    WeeklyTabRedNotify->SetActive(HasWeeklyClaim());
}

} // namespace Game
