#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {

/// Holds the first scene until the publishing SDK is ready and a minimum time has passed, then opens the tutorial or
/// the main menu.
class LoadingScreen final : public Engine::Component {
public:
    bool IS_TUTORIAL_ACTIVE = false; ///< When off, both tutorials are saved as completed.
    int MainMenuIndex = 2;
    int TutorialIndex = 2;
    std::string TutorialName = "TutorialBasic";
    float MinWaitTime = 2.0f; ///< Seconds.

    static void FixTextCulture();
    void LoadGameScene();

private:
    void Created() override;
    void Started() override;
    void Update() override;

    Engine::Routine LoadAfterMinimumWait();

    float _timeElapsed = 0.0f;
};

} // namespace Torvelin
