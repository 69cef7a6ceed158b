#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {
class GameEvent;
}

namespace Game {

class ActorHealth;

/// Declares the loss when the player dies.
class LevelFailRaiser final : public Engine::Component {
public:
    Engine::Ref<ActorHealth> PlayerHealth; ///< Needed at creation.
    Torvelin::GameEvent* LevelFailEvent = nullptr;

    /// Wire to the level-complete event: a won battle can no longer be lost.
    void SetLevelCompleted() { _isLevelCompleted = true; }

private:
    void Created() override;
    void RaiseLevelFail();

    bool _isLevelFailed = false;
    bool _isLevelCompleted = false;
};

} // namespace Game
