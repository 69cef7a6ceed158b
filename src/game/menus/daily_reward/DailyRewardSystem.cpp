#include "game/menus/daily_reward/DailyRewardSystem.h"

#include "engine/core/Random.h"
#include "engine/save/SaveStore.h"
#include "torvelin/values/ReferenceValues.h"

#include <algorithm>

using namespace Engine;

namespace Game {

namespace {

constexpr std::string_view LIBRARY_KEY = "CurrentlySelectedLibraryIndex";
constexpr std::string_view DAY_KEY = "LastPayedOutDayIndex";
constexpr std::string_view CYCLE_START_KEY = "DateOfBeginningOfRewardCycle";
constexpr std::string_view IS_COLLECTED_KEY = "WillPayOutDayUpdated";
constexpr std::string_view LAST_PAYOUT_KEY = "LastPayedOutDate";

} // namespace

DailyRewardSystem::Info DailyRewardSystem::GetInfo() const
{
    return {Require(Libraries.at(_currentlySelectedLibraryIndex), "calendar"), _lastPayedOutDayIndex};
}

bool DailyRewardSystem::IsCollected(int index) const
{
    return index < _lastPayedOutDayIndex || (index == _lastPayedOutDayIndex && _willPayOutDayUpdated);
}

void DailyRewardSystem::OnCurrentDayPayedOut()
{
    _willPayOutDayUpdated = true;
    _lastPayedOutDate = DateTime::Now();
    SaveStore::Save(IS_COLLECTED_KEY, _willPayOutDayUpdated);
    SaveStore::Save(LAST_PAYOUT_KEY, _lastPayedOutDate);
}

DateTime DailyRewardSystem::GetNextRewardTime() const
{
    return _willPayOutDayUpdated ? DateTime::Today().AddDays(1) : DateTime();
}

void DailyRewardSystem::Created()
{
    Load();
    TryAdvanceDay();
    TryBeginCycle();
}

void DailyRewardSystem::Update()
{
    Require(CanCollectDailyReward, "daily-reward value").SetValue(!_willPayOutDayUpdated);
}

void DailyRewardSystem::Load()
{
    const int libraryCount = static_cast<int>(Libraries.size());
    // Drawn only for a player without a calendar, so that a saved one leaves the shared generator as it is.
    if (!SaveStore::Exists(LIBRARY_KEY)) {
        SaveStore::Save(LIBRARY_KEY, Random::Range(0, libraryCount));
    }
    const int library = SaveStore::LoadOrInitialise(LIBRARY_KEY, 0);
    _currentlySelectedLibraryIndex = std::clamp(library, 0, std::max(libraryCount - 1, 0));
    // One past the last day stands for a finished cycle.
    _lastPayedOutDayIndex = std::clamp(SaveStore::LoadOrInitialise(DAY_KEY, 0), 0, NumberOfDaysInTheWeek);
    _dateOfBeginningOfRewardCycle = SaveStore::LoadOrInitialise(CYCLE_START_KEY, DateTime::Now());
    _willPayOutDayUpdated = SaveStore::LoadOrInitialise(IS_COLLECTED_KEY, false);
    _lastPayedOutDate = SaveStore::LoadOrInitialise(LAST_PAYOUT_KEY, DateTime());
    TrustOnlyWhatCannotPayTwice();
}

// Collecting writes the flag and the date together, so each tells of the other. A collected day without its date, or a
// date of today without its flag, counts as collected now: that pays nothing twice, and moves on tomorrow.
void DailyRewardSystem::TrustOnlyWhatCannotPayTwice()
{
    const bool isDateLost = _willPayOutDayUpdated && _lastPayedOutDate == DateTime();
    const bool isFlagLost = !_willPayOutDayUpdated && _lastPayedOutDate.Date() == DateTime::Today();
    if (isDateLost || isFlagLost) {
        OnCurrentDayPayedOut();
    }
}

void DailyRewardSystem::TryAdvanceDay()
{
    if (!_willPayOutDayUpdated || DateTime::Today() <= _lastPayedOutDate.Date()) {
        return;
    }
    _willPayOutDayUpdated = false;
    ++_lastPayedOutDayIndex;
    SaveStore::Save(IS_COLLECTED_KEY, _willPayOutDayUpdated);
    SaveStore::Save(DAY_KEY, _lastPayedOutDayIndex);
}

void DailyRewardSystem::TryBeginCycle()
{
    if (_lastPayedOutDayIndex < NumberOfDaysInTheWeek || _lastPayedOutDate.Date() == DateTime::Today()) {
        return;
    }
    _dateOfBeginningOfRewardCycle = DateTime::Now();
    _lastPayedOutDayIndex = 0;
    SaveStore::Save(DAY_KEY, _lastPayedOutDayIndex);
    SaveStore::Save(CYCLE_START_KEY, _dateOfBeginningOfRewardCycle);
}

} // namespace Game
