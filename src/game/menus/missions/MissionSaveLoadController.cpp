/*
 * Loads every mission at start, resets the daily or weekly set whose cycle has run out, and saves
 * progress when focus is lost, the game pauses or the object is disabled. Both resets compare a
 * saved cycle date with the single clock reading taken in Started, so a day that ends during play
 * is handled at the next start. Loading comes before the resets, and _isLoaded holds back saves
 * until it is done.
 */
#include "game/menus/missions/MissionSaveLoadController.h"

#include "engine/save/SaveStore.h"
#include "game/menus/missions/MissionDataSo.h"
#include "game/menus/missions/MissionRewardData.h"

#include <cmath>

using namespace Engine;

namespace Game {

namespace {

constexpr int DAYS_IN_A_WEEK = 7;

// The step is a member function pointer, so loading and saving share one walk. A braced list is
// evaluated left to right, so Require checks the library before its second use.
template <class Step>
void ForEachMission(const MissionLibrary* library, Step step)
{
    for (const MissionList* set : {&Require(library, "mission library").DailyMissions, &library->WeeklyMissions}) {
        for (MissionDataSo* mission : *set) {
            (mission->*step)();
        }
    }
}

void ResetSet(const MissionList& missions, const MissionRewardHolder* chests, std::string_view chestKeyPattern)
{
    for (MissionDataSo* mission : missions) {
        mission->Reset();
    }
    // The keys follow the chest's index: three daily chests delete daily_chest_0 to daily_chest_2.
    for (std::size_t i = 0; i < Require(chests, "mission chests").MissionChests.size(); ++i) {
        SaveStore::Delete(Format(chestKeyPattern, i));
    }
}

} // namespace

double MissionSaveLoadController::GetDailyResetRemainingTime() const
{
    const DateTime now = DateTime::Now();
    // Truncated, so 1.6 seconds before midnight reads as 1.
    return std::trunc((now.Date().AddDays(1) - now).TotalSeconds());
}

double MissionSaveLoadController::GetWeeklyResetRemainingTime() const
{
    return (EndOfWeek() - DateTime::Now()).TotalSeconds();
}

void MissionSaveLoadController::Started()
{
    // An unregistered instance leaves with _isLoaded still false, so its later saves write
    // nothing.
    if (!IsRegistered()) {
        return;
    }
    _todayDateTime = DateTime::Now();
    DateOfBeginningOfDailyCycle = SaveStore::LoadOrInitialise(DAILY_CYCLE_KEY, _todayDateTime);
    DateOfBeginningOfWeeklyCycle = SaveStore::LoadOrInitialise(WEEKLY_CYCLE_KEY, _todayDateTime);
    ForEachMission(Library, &MissionDataSo::Load);
    _isLoaded = true;
    TryResetDaily();
    TryResetWeekly();
}

void MissionSaveLoadController::FocusChanged(bool hasFocus)
{
    if (!hasFocus) {
        SaveLibrary();
    }
}

void MissionSaveLoadController::PauseChanged(bool isPaused)
{
    if (isPaused) {
        SaveLibrary();
    }
}

void MissionSaveLoadController::TryResetDaily()
{
    // Only the dates are compared, and an earlier one also counts as a new day.
    if (DateOfBeginningOfDailyCycle.Date() == _todayDateTime.Date()) {
        return;
    }
    DateOfBeginningOfDailyCycle = _todayDateTime;
    ResetSet(Library->DailyMissions, DailyRewardHolder, MissionRewardChestData::DAILY_KEY_PATTERN);
    SaveStore::Save(DAILY_CYCLE_KEY, DateOfBeginningOfDailyCycle);
}

void MissionSaveLoadController::TryResetWeekly()
{
    if (EndOfWeek() > _todayDateTime) {
        return;
    }
    // By whole weeks, so that the cycle keeps its weekday.
    const int weeks = (_todayDateTime.Date() - DateOfBeginningOfWeeklyCycle.Date()).Days() / DAYS_IN_A_WEEK;
    // Begun on the 1st and started on the 17th, 16 / 7 gives 2 weeks and the cycle moves to the
    // 15th. The return above ensures at least one week.
    DateOfBeginningOfWeeklyCycle = DateOfBeginningOfWeeklyCycle.AddDays(weeks * DAYS_IN_A_WEEK);
    ResetSet(Library->WeeklyMissions, WeeklyRewardHolder, MissionRewardChestData::WEEKLY_KEY_PATTERN);
    SaveStore::Save(WEEKLY_CYCLE_KEY, DateOfBeginningOfWeeklyCycle);
}

void MissionSaveLoadController::SaveLibrary() const
{
    // Before the load, saving would wipe the player's progress.
    if (_isLoaded) {
        ForEachMission(Library, &MissionDataSo::Save);
    }
}

DateTime MissionSaveLoadController::EndOfWeek() const
{
    // The time of day is dropped: a week begun on the 3rd at 18:00 ends at 00:00 on the 10th.
    return DateOfBeginningOfWeeklyCycle.Date().AddDays(DAYS_IN_A_WEEK);
}

} // namespace Game
