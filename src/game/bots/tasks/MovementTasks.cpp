/*
 * Moves a bot by way of its path agent: turns it to a target, stops it, lets it hop down and
 * stroll. TryJump switches the agent off and leaves it to ResumeOnLanding to switch it on again
 * some physics steps later. Wander passes its points through Send, which limits how often they go
 * out, so a drawn point may never reach the destination setter.
 */
#include "game/bots/tasks/MovementTasks.h"

#include "engine/core/Random.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "game/bots/brain/BotDestinationSetter.h"
#include "game/bots/brain/LavaEdge.h"

using namespace Engine;

namespace Game::Tasks {

namespace {

constexpr float MOVING_SPEED = 0.1f;
constexpr float JUMP_RAY_LENGTH = 10.0f;
constexpr float LANDED_SPEED = 0.05f; ///< Downwards; one step of free fall gives more.
constexpr float WANDER_ARRIVAL_DISTANCE = 2.0f;
constexpr float SEND_INTERVAL = 0.5f;

bool IsUnderWay(const PathAgent& agent)
{
    return agent.Velocity().Length() > MOVING_SPEED && !agent.ReachedEndOfPath();
}

Routine ResumeOnLanding(Ref<Rigidbody> body, Ref<PathAgent> agent)
{
    // TryJump starts the body on a level course, so a check straight away would see no fall and
    // take it for landed. Two steps pass before the first check.
    co_await NextPhysicsStep();
    do {
        co_await NextPhysicsStep();
    } while (body->Velocity().Y < -LANDED_SPEED);
    agent->SetEnabled(true);
}

} // namespace

TaskStatus LookAtTarget::OnUpdate()
{
    const Transform* target = CurrentTarget->Get();
    // The agent's own turning would work against LookAt, so it is off just while there is a
    // target. OnEnd gives it back.
    Brain->Pathfinding->EnableRotation = target == nullptr;
    if (target == nullptr) {
        return TaskStatus::Failure;
    }
    const Vector3 position = Body->Position();
    Body->GetTransform().LookAt(position + (target->Position() - position).Flat());
    return TaskStatus::Success;
}

void LookAtTarget::OnEnd() { Brain->Pathfinding->EnableRotation = true; }

TaskStatus ResetDestination::OnUpdate()
{
    DestinationSetter->SetDestination(GetTransform().Position());
    return TaskStatus::Success;
}

TaskStatus TryJump::OnUpdate()
{
    PathAgent& agent = *Brain->Pathfinding;
    const Vector3 way = agent.Destination() - Body->Position();
    if (!IsUnderWay(agent) || way.Y >= 0.0f) {
        return TaskStatus::Failure;
    }
    const Vector3 direction = way.Flat().Normalized();
    // A hit leaves the agent in charge, and the task still succeeds.
    if (!Physics::Raycast({Body->Position(), direction}, JUMP_RAY_LENGTH, IgnoreLayers)) {
        agent.SetEnabled(false);
        Body->SetVelocity(direction * (agent.MaxSpeed * Time::FixedDelta()));
        Brain->StartRoutine(ResumeOnLanding(Body, agent));
    }
    return TaskStatus::Success;
}

void Wander::OnStart()
{
    // Zero stands for no destination yet. A retreat from the lava can store it too, and the next
    // start then draws a new point.
    if (*Destination == Vector3::Zero()) {
        PickDestination();
    }
}

TaskStatus Wander::OnUpdate()
{
    if (IsPastLavaEdge(Body->Position(), CurrentLavaRadius, LAVA_MARGIN)) {
        _randDestination = Vector3::Zero();
        Send(_randDestination);
        return TaskStatus::Success;
    }
    const PathAgent& agent = *Brain->Pathfinding;
    // Drawing again with 2 units to go, not on arrival, spares the bot a halt between points.
    if (IsUnderWay(agent) && agent.RemainingDistance() > WANDER_ARRIVAL_DISTANCE) {
        return TaskStatus::Failure;
    }
    PickDestination();
    return TaskStatus::Success;
}

void Wander::PickDestination()
{
    const Vector2 swerve = Random::InsideUnitCircle().Normalized();
    // Both vectors have length one, so their sum halves the angle between them: a swerve 120
    // degrees off turns the bot by 60.
    const Vector3 direction = (Vector3(swerve.X, swerve.Y, 0.0f) + Body->GetTransform().Forward()).Normalized();
    const Vector3 ahead = Body->Position() + direction * Random::Range(MinDistance, MaxDistance);
    // The way back draws a distance of its own: 6 ahead may become 9 behind.
    _randDestination = IsPastLavaEdge(ahead, CurrentLavaRadius)
                           ? Body->Position() - direction * Random::Range(MinDistance, MaxDistance)
                           : ahead;
    Send(_randDestination);
}

void Wander::Send(Vector3 point)
{
    // A dropped point leaves Destination alone as well, so that value stays in step with the
    // setter while _randDestination may be newer.
    if (Time::Now() - _lastSetDestinationTime < SEND_INTERVAL) {
        return;
    }
    *Destination = point;
    DestinationSetter->SetDestination(point);
    _lastSetDestinationTime = Time::Now();
}

} // namespace Game::Tasks
