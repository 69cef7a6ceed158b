#pragma once

#include "engine/scene/Component.h"

namespace Game {

class BattleXpController;

/// Waits for the last pick-ups, then shows an end screen and pays the XP. A player who leaves meanwhile is paid at
/// once.
class BattleEnding final : public Engine::Component {
public:
    Engine::Ref<BattleXpController> Xp;
    float Delay = 0.0f; ///< Seconds from the deciding blow to the end screen.

    /// `screen` holds a LevelEndPanel.
    void Begin(Engine::SceneObject& screen);

    /// On quitting, while the services that take the payment are still there.
    int Order() const override { return -100; }

private:
    void PauseChanged(bool /*isPaused*/) override { Finish(); }
    void Quitting() override { Finish(); }
    void Finish();

    Engine::Ref<Engine::SceneObject> _screen;
};

} // namespace Game
