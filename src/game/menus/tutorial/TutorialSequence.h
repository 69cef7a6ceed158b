#pragma once

#include "engine/tween/Tween.h"
#include "game/menus/tutorial/TutorialObjectCore.h"

namespace Game {

/// The objective of waiting while something plays.
class TutorialSequence final : public TutorialObjectCore {
public:
    float Duration = 0.0f; ///< Seconds of real time.
    Engine::Signal<> OnStart;
    Engine::Signal<> OnFinish;

private:
    void Enabled() override;
    void Disabled() override;

    Engine::Tween _timer;
};

} // namespace Game
