/*
 * Moves an object along the paths its requester delivers, one frame at a time. TakePath stores a
 * path and gives it to the corridor; each Update then either carries on a link crossing or lets
 * FindFooting match the corridor to the transform before Walk steers and moves. Steps that leave
 * the corridor useless set _mustPlan, and FindFooting answers it with a new search once the agent
 * stands on the graph. The agent writes the transform itself and passes its velocity on to the
 * body.
 */
#include "engine/navigation/PathAgent.h"

#include "engine/navigation/Corridor.h"
#include "engine/navigation/NavigationGraph.h"
#include "engine/navigation/NavigationRegistry.h"
#include "engine/navigation/Neighbours.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace {

constexpr float TIME_TO_FULL_SPEED = 0.12f;
constexpr float STOP_DISTANCE = 0.02f;
constexpr float LINK_ENTRY_DISTANCE = 0.3f;
constexpr float FOOTING_TOLERANCE = 0.05f;
constexpr float MIN_RECOVERY_SPEED = 3.0f; ///< Back onto the graph or out of others, however slowly it walks.
constexpr float CLIMB_SPEED_FACTOR = 1.5f; ///< Keeps up with the steepest ramp, and eases over steps.
constexpr float MIN_TURNING_SPEED = 0.1f;

// An agent that makes less than this share of its way for so long ignores the others for a moment.
constexpr float BLOCKED_SHARE = 0.3f;
constexpr float PATIENCE = 0.4f;
constexpr float SQUEEZE_DURATION = 0.6f;

float FlatDistance(Vector3 a, Vector3 b) { return (a - b).Flat().Length(); }

} // namespace

PathAgent::PathAgent() : _corridor(std::make_unique<Corridor>()) {}

// Defined here because the header only declares Corridor, and the unique_ptr needs the complete
// type to delete it.
PathAgent::~PathAgent() = default;

void PathAgent::SetDestination(Vector3 destination)
{
    GetObject().GetOrAdd<PathRequester>().StartPath(GetTransform().Position(), destination);
}

// A crossing under way is left alone, so an agent on a link still finishes it.
void PathAgent::ClearPath()
{
    if (_requester) {
        _requester->CancelCurrentRequest();
    }
    _hasPath = false;
    SetVelocity({});
}

bool PathAgent::IsHeld() const { return _body && _body->IsKinematic() && !_beganKinematic; }

float PathAgent::RemainingDistance() const
{
    if (!_hasPath) {
        return INFINITE;
    }
    const Ref<NavigationGraph> graph = NavigationGraph::Active();
    // Without a usable corridor, as during a crossing, the straight distance to the path's end has
    // to do.
    if (_mustPlan || !graph || !_corridor->IsOn(graph->Mesh())) {
        return FlatDistance(GetTransform().Position(), _pathEnd);
    }
    return _corridor->Length(graph->Mesh()) + _lengthAfterStretch;
}

bool PathAgent::ReachedDestination() const
{
    return ReachedEndOfPath() && FlatDistance(_pathEnd, _destination) <= EndReachedDistance;
}

void PathAgent::SetLinkHandler(Component& owner, LinkHandler handler)
{
    _linkHandlerOwner = owner;
    _linkHandler = std::move(handler);
}

void PathAgent::ClearLinkHandler()
{
    _linkHandlerOwner = nullptr;
    _linkHandler = nullptr;
}

void PathAgent::Created()
{
    _requester = GetObject().GetOrAdd<PathRequester>();
    _requester->OnPathCompleted.Connect(*this, &PathAgent::TakePath);
    _destination = _steeringTarget = GetTransform().Position();
}

void PathAgent::Enabled()
{
    NavigationRegistry::Instance().Agents.push_back(this);
    // Looked up only until a body is found: reading the kinematic state again on a later enable
    // would take a held body for one that began that way.
    if (!_body) {
        _body = GetComponent<Rigidbody>();
        _beganKinematic = _body && _body->IsKinematic();
    }
    if (_body) {
        _body->SetRotationFrozen(true);
        _body->SetDriver(BodyDriver::Agent);
    }
    SetVelocity({});
}

void PathAgent::Disabled()
{
    std::erase(NavigationRegistry::Instance().Agents, this);
    // Set directly, and the body's velocity cleared separately below, because SetVelocity passes
    // nothing on for an agent that is not enabled.
    _velocity = {};
    if (!_body) {
        return;
    }
    _body->SetVelocity({});
    // On a link it is the handler that carries the body.
    if (!_crossing) {
        _body->SetDriver(BodyDriver::Simulation);
    }
}

void PathAgent::Update()
{
    const float seconds = Time::Delta();
    // Steer and Glide divide by this.
    if (seconds <= 0.0f) {
        return;
    }
    const Ref<NavigationGraph> graph = NavigationGraph::Active();
    // The path is kept, so the agent walks on once it is released or a graph is back.
    if (!graph || IsHeld()) {
        SetVelocity({});
        return;
    }
    // Comes before the footing, which would pull an agent on a link back to the graph.
    if (_crossing) {
        Cross(seconds);
    } else if (FindFooting(*graph, seconds)) {
        Walk(graph->Mesh(), seconds);
    }
}

bool PathAgent::HasNoWorseWay(const Path& path) const
{
    const Ref<NavigationGraph> graph = NavigationGraph::Active();
    // Holds only for the same end, within STOP_DISTANCE, and a corridor still in use. With 7.9
    // units left, a new path of 8.0 is turned down; when _mustPlan is set, no new path is.
    return _hasPath && !_mustPlan && !path.HasFailed() && graph && _corridor->IsOn(graph->Mesh()) &&
           Distance(path.Points.back(), _pathEnd) <= STOP_DISTANCE && RemainingDistance() <= path.Length();
}

void PathAgent::TakePath(const Path& path)
{
    // Searches from two nearby points may each prefer the way past the other; asked often, it would pace between them.
    if (HasNoWorseWay(path)) {
        _destination = path.Destination;
        return;
    }
    _hasPath = !path.HasFailed();
    if (!_hasPath) {
        return;
    }
    // Needs the old _pathEnd, so it precedes the assignment below. An agent that has arrived stays
    // so when the new path ends within EndReachedDistance of the old one.
    _isAtEnd = _isAtEnd && FlatDistance(_pathEnd, path.Points.back()) <= EndReachedDistance;
    _destination = path.Destination;
    _pathEnd = path.Points.back();
    _nextLink = path.Link;
    _lengthAfterStretch = path.LengthAfterStretch;
    // A path taken in the middle of a crossing does not start where the agent will land, so it is
    // planned again from there.
    _mustPlan = _crossing.has_value();
    _corridor->Follow(path);
}

bool PathAgent::FindFooting(NavigationGraph& graph, float seconds)
{
    NavigationMesh& mesh = graph.Mesh();
    const Vector3 position = GetTransform().Position();
    const auto isInPlace = [&] {
        return FlatDistance(_corridor->Position(), position) <= FOOTING_TOLERANCE &&
               std::abs(_corridor->Position().Y - position.Y) < mesh.Settings().AgentHeight;
    };
    // A length after the stretch means that the stretch ends at a link; if that link is gone,
    // disabled or without its end, the path no longer holds.
    const bool hasLostLink =
        _lengthAfterStretch > 0.0f && !(_nextLink && _nextLink->IsActiveAndEnabled() && _nextLink->End);
    // Tries the cheap answers first: the corridor already matches, or can be moved to where the
    // transform went. Only then is the footing looked up afresh.
    if (_corridor->IsOn(mesh) && !(_hasPath && (_mustPlan || hasLostLink)) && position.IsFinite()) {
        if (isInPlace()) {
            return true;
        }
        _corridor->MoveTo(mesh, position);
        if (isInPlace()) {
            return true;
        }
    }

    // Set even when no footing is found, so that the path is planned again whenever the agent gets
    // back. It also keeps HasNoWorseWay from rejecting the path found below.
    _mustPlan = true;
    const std::optional<GraphPoint> place = mesh.Footing(position);
    if (!place) {
        SetVelocity({});
        return false;
    }
    _corridor->StandAt(mesh, *place);
    // Too far off to walk: it glides back over as many frames as that takes, and the search waits
    // until it is there.
    if (FlatDistance(place->Position, position) > FOOTING_TOLERANCE) {
        Glide(mesh.OnGround(place->Position), seconds);
        return false;
    }
    if (_hasPath) {
        TakePath(graph.FindPath(position, _destination));
    }
    return true;
}

Vector3 PathAgent::Steer(const NavigationMesh& mesh, const Neighbours& neighbours, float seconds)
{
    const Vector3 position = GetTransform().Position();
    if (!_hasPath) {
        _steeringTarget = position;
        return {};
    }
    const Corridor::Corner corner = _corridor->NextCorner(mesh);
    const Vector3 way = (corner.Position - _corridor->Position()).Flat();
    const float distance = way.Length();
    _steeringTarget = corner.Position;

    float speed = std::max(MaxSpeed, 0.0f);
    _isAtEnd = false;
    if (_nextLink) {
        // Someone standing on the link's entry must not hold up the queue, so coming up against
        // them is near enough.
        if (corner.IsLast && (distance <= LINK_ENTRY_DISTANCE || neighbours.Block(corner.Position))) {
            BeginCrossing();
            return {};
        }
    } else if (corner.IsLast) {
        const bool isBlocked = neighbours.Block(corner.Position);
        _isAtEnd = isBlocked || distance <= EndReachedDistance;
        if (isBlocked || distance <= STOP_DISTANCE) {
            return {};
        }
        // The speed from which it can still stop in time.
        speed = std::min({speed, std::sqrt(distance * speed / TIME_TO_FULL_SPEED), distance / seconds});
    }
    return way.Normalized() * speed;
}

void PathAgent::Walk(const NavigationMesh& mesh, float seconds)
{
    _squeezeTime -= seconds;
    // While squeezing, the list is empty, which turns off steering, separation and blocking alike.
    const Neighbours neighbours(*this, _squeezeTime > 0.0f);
    const Vector3 wanted = Steer(mesh, neighbours, seconds);
    // Steer may have begun a crossing, and from then on the link decides where the agent goes.
    if (_crossing) {
        return;
    }
    const Vector3 steered = neighbours.SteerAround(wanted, _pathEnd);
    const float fastest = std::max(MaxSpeed, MIN_RECOVERY_SPEED);
    const Vector3 velocity = MoveTowards(_velocity, steered, fastest / TIME_TO_FULL_SPEED * seconds);
    // The push out of others goes into the step but not into the velocity, so it is not carried
    // into the next frame. The clamp spreads a deep overlap over several frames.
    const Vector3 step = velocity * seconds + ClampLength(neighbours.Separation(), fastest * seconds);
    const Vector3 position = GetTransform().Position();
    // Nothing to do while nobody has moved the transform since it settled; a changed position
    // falls through and is put on the ground again.
    if (step == Vector3() && _restingPlace == position) {
        SetVelocity({});
        return;
    }

    const Vector3 from = _corridor->Position();
    _corridor->MoveTo(mesh, from + step);
    // On a sliver of a polygon the corridor can leap; the agent never does, and finds its footing again.
    const Vector3 moved = ClampLength((_corridor->Position() - from).Flat(), step.Length() + STOP_DISTANCE);
    const Vector3 ground = mesh.OnGround({from.X + moved.X, _corridor->Position().Y, from.Z + moved.Z});
    // At a speed of 5 the height changes by at most 7.5 units a second: in frames of 0.02 s a step
    // of 0.4 takes three.
    const float height = MoveTowards(position.Y, ground.Y, fastest * CLIMB_SPEED_FACTOR * seconds);
    GetTransform().SetPosition({ground.X, height, ground.Z});
    // Left empty while the height still lags, or the early return above would leave the agent
    // hanging halfway up a step.
    _restingPlace = height == ground.Y ? std::optional(GetTransform().Position()) : std::nullopt;

    // A wall takes away the part of the velocity that points into it.
    const Vector3 refused = step - moved;
    // Less than a hundredth of the step counts as rounding, not as a wall.
    const Vector3 wall = refused.Length() > step.Length() * 0.01f ? refused.Normalized() : Vector3();
    // Against a wall along X, a velocity of (3, 0, 4) becomes (0, 0, 4); one that points away from
    // the wall is kept whole.
    SetVelocity(velocity - wall * std::max(Dot(velocity, wall), 0.0f));
    WatchProgress(wanted, moved, seconds);
    Face(seconds);
}

void PathAgent::WatchProgress(Vector3 wanted, Vector3 moved, float seconds)
{
    // Measured against the velocity wanted before steering, so a sidestep counts only as far as it
    // leads onward. Wanting 5 for 0.02 s, the agent must gain 0.03 of the 0.1 units. Wanting
    // nothing never counts as blocked.
    const bool isBlocked = Dot(moved, wanted) < wanted.SqrLength() * seconds * BLOCKED_SHARE;
    // Progress pays back at half the rate: 0.3 s of being stuck takes 0.6 s of walking to forget.
    _blockedTime = std::max(_blockedTime + (isBlocked ? seconds : -seconds * 0.5f), 0.0f);
    if (_blockedTime > PATIENCE) {
        _blockedTime = 0.0f;
        _squeezeTime = SQUEEZE_DURATION;
        _mustPlan = true;
    }
}

void PathAgent::BeginCrossing()
{
    SetVelocity({});
    // The corridor ends at the link, so the rest of the way is searched for from the far side.
    _mustPlan = true;
    // Both ends are copied, so the walk across no longer depends on the link. This precedes the
    // handler's routine, since Disabled looks at _crossing to decide whether to give up the body.
    _crossing = {_nextLink->StartPosition(), _nextLink->EndPosition()};
    if (_linkHandlerOwner && _linkHandler) {
        _crossing->Handling = _linkHandlerOwner->StartRoutine(_linkHandler(_nextLink));
    }
}

void PathAgent::Cross(float seconds)
{
    if (_crossing->Handling.IsRunning()) {
        return;
    }
    const Vector3 position = GetTransform().Position();
    // Once walking, it stays so: past the middle the agent is nearer to the end, and without the
    // flag the crossing would stop there.
    _crossing->IsWalking =
        _crossing->IsWalking || Distance(position, _crossing->Start) < Distance(position, _crossing->End);
    if (!_crossing->IsWalking || Glide(_crossing->End, seconds)) {
        _crossing.reset();
    }
}

bool PathAgent::Glide(Vector3 target, float seconds)
{
    const Vector3 from = GetTransform().Position();
    // The lower bound on the speed brings back even an agent whose MaxSpeed is zero.
    const Vector3 to = MoveTowards(from, target, std::max(MaxSpeed, MIN_RECOVERY_SPEED) * seconds);
    GetTransform().SetPosition(to);
    _steeringTarget = target;
    SetVelocity((to - from).Flat() / seconds);
    Face(seconds);
    return to == target;
}

void PathAgent::Face(float seconds)
{
    // Nearly at rest the direction means little, and at zero there is none to look along.
    if (EnableRotation && _velocity.Length() > MIN_TURNING_SPEED) {
        Transform& transform = GetTransform();
        transform.SetRotation(
            RotateTowards(transform.Rotation(), Quaternion::LookRotation(_velocity), RotationSpeed * seconds));
    }
}

void PathAgent::SetVelocity(Vector3 velocity)
{
    _velocity = velocity;
    // A disabled agent leaves the body alone, since a link handler may be carrying it.
    if (_body && IsActiveAndEnabled()) {
        _body->SetVelocity(velocity);
    }
}

} // namespace Engine
