#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class PathAgent;
class PathRequester;
} // namespace Engine

namespace Game {

class BotBrain;
struct Gizmos;

/// Turns a bot's destinations into path requests, and sends it fleeing when a path leads through the lava.
class BotDestinationSetter final : public Engine::Component {
public:
    static constexpr float SET_PATH_INTERVAL = 1.4f; ///< Seconds from a completed path until the throttle opens.
    static constexpr float LAVA_MARK_TIME = 1.0f;    ///< Seconds.

    bool DrawDestinationGizmos = false;
    Engine::Ref<Game::BotBrain> BotBrain;

    /// The first destination to meet a closed throttle waits for it to open. While that one waits, others go at once.
    void SetDestination(Engine::Vector3 destination);

    Engine::Ref<Engine::PathAgent> GetPathfinding() const { return _pathfinding; }
    Engine::Ref<Engine::PathRequester> GetSeeker() const { return _seeker; }

    /// Shows the point among the gizmos for LAVA_MARK_TIME.
    void MarkLavaPoint(Engine::Vector3 point);
    /// The marked points, and the agent's destination when DrawDestinationGizmos is on.
    void DrawGizmos(Gizmos& gizmos) const;

private:
    /// Where a path met the lava.
    struct LavaMark {
        Engine::Vector3 Point;
        float EndTime = 0.0f;
    };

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
    std::vector<LavaMark> _lavaMarks;
};

/// Questions about a computed path.
namespace AStartPathHelper {

/// Whether the setter's latest path leaves the safe ground; false without a path. Marks the first point that does.
bool IsPathOutsideofLava(BotDestinationSetter& destinationSetter, float lavaCurrentRadius);
/// A ball on an upright line, which shows from afar.
void DrawSphere(Gizmos& gizmos, Engine::Vector3 point);

} // namespace AStartPathHelper

} // namespace Game
