#pragma once

#include "engine/core/DateTime.h"
#include "torvelin/services/Singletons.h"

namespace Game {

class MissionLibrary;
class MissionRewardHolder;

/// Loads the missions as it starts, resets a set whose day or week is over by then, and saves them as the game leaves.
class MissionSaveLoadController final : public Torvelin::TorvelinSingletonPersistent<MissionSaveLoadController> {
public:
    static constexpr std::string_view DAILY_CYCLE_KEY = "DateOfBeginningOfDailyCycle";
    static constexpr std::string_view WEEKLY_CYCLE_KEY = "DateOfBeginningOfWeeklyCycle";

    Engine::DateTime DateOfBeginningOfDailyCycle;
    Engine::DateTime DateOfBeginningOfWeeklyCycle;
    MissionLibrary* Library = nullptr;
    MissionRewardHolder* DailyRewardHolder = nullptr;
    MissionRewardHolder* WeeklyRewardHolder = nullptr;

    /// Whole seconds.
    double GetDailyResetRemainingTime() const;
    /// Seconds; below 0 when the week has ended since the launch.
    double GetWeeklyResetRemainingTime() const;

private:
    void Started() override;
    void Disabled() override { SaveLibrary(); }
    void FocusChanged(bool hasFocus) override;
    void PauseChanged(bool isPaused) override;

    void TryResetDaily();
    void TryResetWeekly();
    void SaveLibrary() const;
    Engine::DateTime EndOfWeek() const;

    Engine::DateTime _todayDateTime;
    bool _isLoaded = false;
};

} // namespace Game
