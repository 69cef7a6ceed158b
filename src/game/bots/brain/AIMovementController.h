#pragma once

#include "engine/scene/Component.h"
#include "game/battle/movement/IMovableActor.h"

namespace Engine {
class PathAgent;
}

namespace Game {

class StatControllerCore;

/// Shows the path agent on its object to the rest of the battle as a moving fighter.
class AIMovementController final : public Engine::Component, public IMovableActor {
public:
    static constexpr float MOVING_SPEED = 0.2f;

    Engine::Ref<StatControllerCore> StatController;

    bool IsMoving() const override;
    /// Ignored: a bot is steered by its path.
    void SetMoveInput(Engine::Vector2 /*moveInput*/) override {}
    /// The agent's velocity, so not held to -1..1.
    Engine::Vector2 GetMoveInput() const override;
    float GetSpeed() const override { return IsMoving() ? GetMaxSpeed() : 0.0f; }
    float GetMaxSpeed() const override;

private:
    void Created() override;

    Engine::Ref<Engine::PathAgent> _pathfinder;
};

} // namespace Game
