#pragma once

#include "engine/scene/LayerMask.h"
#include "game/bots/tasks/BotTask.h"

namespace Game::Tasks {

/// A bot this near to the lava's edge turns towards the centre.
inline constexpr float LAVA_MARGIN = 4.0f;

/// Turns the body to the shared target at once.
class LookAtTarget final : public BotAction {
public:
    SharedTransform CurrentTarget;

private:
    Engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
};

/// Stops the bot.
class ResetDestination final : public BotAction {
    Engine::TaskStatus OnUpdate() override;
};

/// Hops off the graph towards a lower destination that nothing blocks. The agent takes over again on landing.
class TryJump final : public BotAction {
public:
    Engine::LayerMask IgnoreLayers; ///< What blocks the way.

private:
    Engine::TaskStatus OnUpdate() override;
};

/// Strolls on, roughly ahead. Fails while the bot is well on its way.
class Wander final : public BotAction {
public:
    Torvelin::FloatRef* CurrentLavaRadius = nullptr;
    float MinDistance = 5.0f;
    float MaxDistance = 10.0f;
    SharedVector3 Destination;
    SharedBool IsStopped;

private:
    void OnStart() override;
    Engine::TaskStatus OnUpdate() override;

    /// Draws the next point, keeps it and sends it.
    void PickDestination();
    /// Dropped when it comes too soon after the last.
    void Send(Engine::Vector3 point);

    Engine::Vector3 _randDestination;
    float _lastSetDestinationTime = 0.0f;
};

} // namespace Game::Tasks
