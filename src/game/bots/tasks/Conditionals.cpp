/*
 * Answers a behaviour tree's yes-or-no questions from the brain, the sensors, the body and the
 * path agent. Some checks do more than answer: the dodge check can end a running dodge, and the
 * gathering check replaces the shared target. The sight checks share one update and differ only in
 * the sensor they ask.
 */
#include "game/bots/tasks/Conditionals.h"

#include "engine/navigation/PathAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "game/battle/animation/GatheringAnimations.h"
#include "game/battle/dodging/DodgeController.h"
#include "game/battle/gathering/ResourceDetector.h"
#include "game/battle/gathering/ResourceObject.h"
#include "game/battle/movement/IMovableActor.h"
#include "game/bots/brain/LavaEdge.h"
#include "game/bots/sensors/BotSensors.h"

using namespace Engine;

namespace Game::Tasks {

namespace {

constexpr float MOVING_SPEED = 0.1f;
constexpr float LONG_FRAME = 1.0f;
constexpr float GATHER_DISTANCE_SHARE = 0.9f;
constexpr float STOPPED_SPEED = 0.01f;
constexpr float STOPPED_TIME = 1.0f;
constexpr float STOPPED_DISTANCE = 0.1f;

} // namespace

TaskStatus ActorIsMoving::OnUpdate() { return StatusOf(Body->Velocity().Length() > MOVING_SPEED); }

TaskStatus CanAttackTarget::OnUpdate()
{
    CanAttack = Brain->ClosestEnemy() != nullptr;
    return StatusOf(CanAttack);
}

TaskStatus CanDodge::OnUpdate()
{
    InDanger = Brain->DodgeController->IsInDanger();
    if (*IsDodging) {
        _dodgeTime += Time::Delta();
        if (_dodgeTime > MaxDodgeTime) {
            *IsDodging = false;
            // Dropping the danger as well makes this tick fail, so a dodge that ran out of time is
            // not followed by another in the same update.
            InDanger = false;
            _dodgeTime = 0.0f;
        }
    }
    if (InDanger) {
        return StatusOf(!*IsDodging);
    }
    // Out of danger the flag is cleared, except in a frame of over a second during which the bot
    // is still moving.
    if (Time::Delta() <= LONG_FRAME || !Brain->MovementRef->IsMoving()) {
        *IsDodging = false;
    }
    return TaskStatus::Failure;
}

TaskStatus CanGatherResource::OnUpdate()
{
    CanGather = false;
    // With nothing sensed, the check fails and the shared target keeps its earlier value.
    if (const ResourceInfoData* nearest = ResourceSensor->GetNearestResource()) {
        *CurrentTarget = nearest->ResourceRef->GetTransform();
        // The detector needs only nine tenths of the distance: a radius of 4.5 is enough for a
        // resource 5 units away.
        CanGather = Brain->GatherAnimator->CanGatherResources() ||
                    Brain->ResourceDetector->DetectionRadius >= GATHER_DISTANCE_SHARE * nearest->DistanceToActor;
    }
    return StatusOf(CanGather);
}

TaskStatus CanReachDestination::OnUpdate()
{
    // Having no path at all also counts as success, not just having arrived.
    return StatusOf(!Brain->Pathfinding->HasPath() || Brain->Pathfinding->ReachedDestination());
}

TaskStatus SightConditional::OnUpdate()
{
    CanSee = SensesAnything();
    return StatusOf(CanSee);
}

bool CanSeeActor::SensesAnything() const { return !ActorSensor->GetResult().empty(); }

bool CanSeeHealth::SensesAnything() const { return !Brain->HealthSensor->GetResult().empty(); }

bool CanSeeItem::SensesAnything() const { return !ItemObjectSensor->GetResult().empty(); }

bool CanSeeResource::SensesAnything() const { return !ResourceSensor->GetResult().empty(); }

TaskStatus IsBotStopped::OnUpdate()
{
    // Each moving tick renews the reference place and time, so the standing time below starts at
    // the last movement. IsStopped is left as it was on such a tick.
    if (Body->Velocity().Length() > STOPPED_SPEED) {
        _lastPosition = Body->Position();
        _lastTime = Time::Now();
        return TaskStatus::Failure;
    }
    *IsStopped = Time::Now() - _lastTime > STOPPED_TIME && Distance(Body->Position(), _lastPosition) < STOPPED_DISTANCE;
    return StatusOf(*IsStopped);
}

TaskStatus IsInLava::OnUpdate() { return StatusOf(IsPastLavaEdge(Body->Position(), CurrentLavaRadius, MinDistance)); }

} // namespace Game::Tasks
