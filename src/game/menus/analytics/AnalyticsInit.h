#pragma once

#include "engine/core/Json.h"
#include "torvelin/services/Singletons.h"

namespace Game {

/// Starts the analytics service, and is the one way by which events reach it.
class AnalyticsInit final : public Torvelin::TorvelinSingletonPersistent<AnalyticsInit> {
public:
    static constexpr int NO_TUTORIAL_STEP = -1;

    std::int64_t IOS_APPSTORE_ID = 0;
    std::string BRONTAVELL_GAME_ID;

    /// The analytics index of the tutorial step in progress.
    static int CurrentTutorialStep() { return _tutorial->Step; }
    static void SetCurrentTutorialStep(int step) { _tutorial->Step = step; }
    static const std::string& BundleId();
    static const std::string& AppVersion();

    /// Appends the four fields that identify the game. Throws std::invalid_argument when one is there already.
    static void LogEvent(const std::string& eventName, Engine::Json::Fields eventData = {});

private:
    struct Tutorial {
        int Step = NO_TUTORIAL_STEP;
    };

    /// Kept apart from the component, since the last event is sent after the service has gone.
    struct Ids {
        std::int64_t AppStore;
        std::string Publisher;
    };

    void Created() override;
    void Disabled() override;

    static inline Engine::Static<Tutorial> _tutorial;
    static inline Engine::Static<Ids> _ids;
    bool _isReporting = false; ///< False for a second copy.
};

} // namespace Game
