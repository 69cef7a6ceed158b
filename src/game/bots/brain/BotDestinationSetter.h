#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class PathAgent;
class PathRequester;
} // namespace Engine

namespace Game {

class BotBrain;

/// Turns a bot's destinations into path requests, and sends it fleeing when a path leads through the lava.
class BotDestinationSetter final : public Engine::Component {
public:
    static constexpr float SET_PATH_INTERVAL = 1.4f; ///< Seconds from a completed path until the throttle opens.

    Engine::Ref<Game::BotBrain> BotBrain;

    /// The first destination to meet a closed throttle waits for it to open. While that one waits, others go at once.
    void SetDestination(Engine::Vector3 destination);

    Engine::Ref<Engine::PathAgent> GetPathfinding() const { return _pathfinding; }
    Engine::Ref<Engine::PathRequester> GetSeeker() const { return _seeker; }

private:
    void Enabled() override;
    void Update() override;

    void OnPathComplete();
    void ValidatePath();

    Engine::Ref<Engine::PathAgent> _pathfinding;
    Engine::Ref<Engine::PathRequester> _seeker;
    Engine::Vector3 _orderDestination;
    bool _canSetPath = true;
    bool _haveOrder = false;
    /// One for each path of the last interval, earliest first. Cheaper than a timed call, at up to a path a frame.
    std::vector<float> _openingTimes;
};

/// Questions about a computed path.
namespace AStartPathHelper {

/// Whether the setter's latest path leaves the safe ground; false without a path.
bool IsPathOutsideofLava(const BotDestinationSetter& destinationSetter, float lavaCurrentRadius);

} // namespace AStartPathHelper

} // namespace Game
