#pragma once

#include "engine/core/DateTime.h"
#include "engine/save/SavedState.h"
#include "torvelin/services/Singletons.h"

namespace Torvelin {
class GameEvent;
}

namespace Game {

/// Counts the seconds of mining, while the game runs and while it is away.
class OfflineTimeHolder final : public Torvelin::TorvelinSingletonPersistent<OfflineTimeHolder> {
public:
    static constexpr int MAX_OFFLINE_HOURS = 12; ///< The most that one absence adds.
    static constexpr int MAX_OFFLINE_SECONDS = MAX_OFFLINE_HOURS * 3600;
    static constexpr std::string_view EXIT_TIME_KEY = "ExitTime";
    static constexpr std::string_view OFFLINE_SECONDS_KEY = "OfflineSeconds";

    Torvelin::GameEvent* OfflineTimeUpdated = nullptr;

    /// Since the last claim.
    static int OfflineSeconds() { return *_offlineSeconds; }

    /// A claim: saved at the end of the frame, with what it paid, so that a crash cannot let the same hours be
    /// claimed again.
    void ResetTime();
    void CHEAT_ADD_OFFLINE_TIME(int seconds) { AddSeconds(seconds); }
    /// Writes nothing before the holder has started and read the save.
    void Save() const;

private:
    void Started() override;
    void PauseChanged(bool isPaused) override;
    void Quitting() override;

    void LoadAndAddTimeAway();
    void TickSecond() { AddSeconds(1); }
    void AddSeconds(int seconds);
    void SetSeconds(int seconds);

    static inline Engine::Static<int> _offlineSeconds;
    Engine::DateTime _exitTime;
    bool _isLoaded = false;
    Engine::SavedState _unsaved{[this] { Save(); }};
};

} // namespace Game
