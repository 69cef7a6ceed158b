#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Game {

/// One step of a tutorial: what it shows as it starts and hides as it ends. Its delays are seconds of real time.
class TutorialStep {
public:
    /// An object of a step, and when it comes and goes.
    struct TutorialObjectHolder {
        Engine::Ref<Engine::SceneObject> ObjectToActivate;
        float ActivateDelay = 0.0f;
        float DeactivateDelay = 0.0f;   ///< The step's objects all go together, after the longest of these.
        float AutoCloseAfterSec = 0.0f; ///< From the start of the step; 0 or less is never.
    };

    int EventIndex = 0; ///< What the analytics call this step.
    std::vector<TutorialObjectHolder> ObjectsToActivate;
    std::vector<TutorialObjectHolder> ObjectsToDeactivateWhenDone;
    bool CanSave = false; ///< Once done, it is skipped when the tutorial starts again.
    std::string SaveKey;

    void ActivateObjects();
    /// What it hides is no longer shown either, if that was still to come.
    void DeactivateObjects();
    bool IsFinished() const;

private:
    std::vector<Engine::Tween> _activationTweens;
};

} // namespace Game
