#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "game/menus/rewards/RewardContainer.h"

namespace Torvelin {
class BoolRef;
}

namespace Game {

/// One calendar: a recipe for each day of the cycle.
class RewardLibrary final : public Engine::Asset {
public:
    std::vector<RewardContainer> RewardList;

    const RewardContainer& GetRewardContainer(int i) const { return RewardList.at(i); }
};

/// Where the player stands in the seven-day calendar. It looks at the date only as it is created, and then moves on by
/// one day at most.
class DailyRewardSystem final : public Engine::Component {
public:
    static constexpr int NumberOfDaysInTheWeek = 7;

    /// The player's calendar and the present day in it, from 0.
    struct Info {
        const RewardLibrary& Library;
        int Day;
    };

    std::vector<RewardLibrary*> Libraries; ///< One is drawn for the player, for good.
    Torvelin::BoolRef* CanCollectDailyReward = nullptr;

    Info GetInfo() const;
    bool IsCollected(int index) const;
    bool IsReady(int index) const { return index == _lastPayedOutDayIndex && !_willPayOutDayUpdated; }
    void OnCurrentDayPayedOut();
    /// The day of the month on which that card falls when no day is missed.
    int GetSeedForReward(int index) const { return _dateOfBeginningOfRewardCycle.AddDays(index).Day(); }
    /// The minimum date while a card is waiting.
    Engine::DateTime GetNextRewardTime() const;

private:
    void Created() override;
    void Update() override;

    void Load();
    void TrustOnlyWhatCannotPayTwice();
    void TryAdvanceDay();
    void TryBeginCycle();

    int _currentlySelectedLibraryIndex = 0;
    int _lastPayedOutDayIndex = 0; ///< The present day, collected or not.
    Engine::DateTime _dateOfBeginningOfRewardCycle;
    Engine::DateTime _lastPayedOutDate;
    bool _willPayOutDayUpdated = false; ///< The present day is collected.
};

} // namespace Game
