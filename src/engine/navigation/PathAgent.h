#pragma once

#include "engine/navigation/NavigationMarkers.h"
#include "engine/navigation/PathRequester.h"

#include <functional>
#include <memory>

namespace Engine {

class Corridor;
class NavigationGraph;
class NavigationMesh;
class Neighbours;
class Rigidbody;

/// Walks its object along the paths of the PathRequester beside it (added when missing), on the ground and round other
/// agents and characters. Others may move or turn the transform at any time; the agent carries on from there.
/// A Rigidbody on the object reports the agent's velocity. Making that body kinematic later on holds the agent still.
class PathAgent : public Component {
public:
    using LinkHandler = std::function<Routine(Ref<NavigationLink>)>;

    float MaxSpeed = 5.0f;
    float RotationSpeed = 720.0f; ///< Degrees a second.
    bool EnableRotation = true;   ///< Turns to face the way it walks.
    float Radius = 0.5f;          ///< The room it keeps from other agents.
    float EndReachedDistance = 0.2f;

    PathAgent();
    ~PathAgent() override;

    /// Asks the requester for a path from here.
    void SetDestination(Vector3 destination);
    /// That of the latest path.
    Vector3 Destination() const { return _destination; }
    bool HasPath() const { return _hasPath; }
    /// Stops the agent, and cancels the requester's running request.
    void ClearPath();

    /// Its body was made kinematic: it stands still, and the others walk through it.
    bool IsHeld() const;
    /// Horizontal; zero while disabled.
    Vector3 Velocity() const { return _velocity; }
    /// Along the path; infinite without one.
    float RemainingDistance() const;
    /// At the path's end, or against someone who stands on it. False without a path.
    bool ReachedEndOfPath() const { return _hasPath && _isAtEnd; }
    /// At the path's end, and that end is the destination rather than the nearest point to it.
    bool ReachedDestination() const;
    /// The path's next corner, or its end; the agent's own place without a path.
    Vector3 SteeringTarget() const { return _steeringTarget; }

    /// At each link the agent stops and waits for the handler's routine, which runs on `owner` and so may disable the
    /// agent. When there is no handler, or it leaves the agent on the near side, the agent walks straight across.
    void SetLinkHandler(Component& owner, LinkHandler handler);
    void ClearLinkHandler();
    bool IsTraversingLink() const { return _crossing.has_value(); }

    int Order() const override { return -10; }

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Update() override;

private:
    /// A link that the agent is on.
    struct Crossing {
        Vector3 Start;
        Vector3 End;
        TaskHandle Handling;
        bool IsWalking = false;
    };

    bool HasNoWorseWay(const Path& path) const;
    void TakePath(const Path& path);
    /// Makes the corridor agree with the transform. False while the agent is still on its way back to the graph.
    bool FindFooting(NavigationGraph& graph, float seconds);
    /// The velocity that follows the path; notes the arrival at its end.
    Vector3 Steer(const NavigationMesh& mesh, const Neighbours& neighbours, float seconds);
    void Walk(const NavigationMesh& mesh, float seconds);
    void WatchProgress(Vector3 wanted, Vector3 moved, float seconds);
    void BeginCrossing();
    void Cross(float seconds);
    /// Straight there, on the graph or not. Tells whether it has arrived.
    bool Glide(Vector3 target, float seconds);
    void Face(float seconds);
    void SetVelocity(Vector3 velocity);

    Ref<PathRequester> _requester;
    Ref<Rigidbody> _body;
    Ref<Component> _linkHandlerOwner;
    LinkHandler _linkHandler;
    std::unique_ptr<Corridor> _corridor;
    std::optional<Crossing> _crossing;
    Ref<NavigationLink> _nextLink;
    Vector3 _destination;
    Vector3 _pathEnd;
    std::optional<Vector3> _restingPlace; ///< Where it last stood still on the ground.
    Vector3 _velocity;
    Vector3 _steeringTarget;
    float _lengthAfterStretch = 0.0f;
    float _blockedTime = 0.0f;
    float _squeezeTime = 0.0f; ///< Seconds for which it still ignores the others, to get out of a jam.
    bool _hasPath = false;
    bool _mustPlan = false; ///< The corridor no longer leads to the destination.
    bool _isAtEnd = false;
    bool _beganKinematic = false;
};

} // namespace Engine
