/*
 * Starts a swing when the fighter stands still, with a resource in range and no enemy listed, and
 * passes the clip's Hit event on as OnGatheringHit. CurrentState is shared with
 * LocomotionAnimations: it goes back to Idle at the start of each update here, and is Gathering
 * from the start of a swing until the next update or the hit. LocomotionAnimations runs later in
 * the frame and leaves Gathering alone.
 */
#include "game/battle/animation/GatheringAnimations.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "game/battle/animation/LocomotionAnimations.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/gathering/ResourceDetector.h"
#include "game/battle/movement/IMovableActor.h"

namespace Game {

using namespace Engine;

namespace {

constexpr AnimatorParameter IS_GATHERING{"IsGathering"};

} // namespace

void GatheringAnimations::Created()
{
    AnimationBehaviour::Created();
    _animator->Event("Hit").Connect(*this, &GatheringAnimations::Hit);
    _movementRef = GetComponentInParent<IMovableActor>();
}

void GatheringAnimations::Update()
{
    LocomotionRef->CurrentState = AnimationStates::Idle;
    // Runs down while the fighter moves too, so one who stops 1.6 seconds or more after the last
    // swing began swings at once.
    _hitAnimationTimer -= Time::Delta();
    if (_movementRef->IsMoving() || !CanGatherResources()) {
        _animator->SetBool(IS_GATHERING, false);
        return;
    }
    if (_hitAnimationTimer > 0.0f) {
        return;
    }
    LocomotionRef->CurrentState = AnimationStates::Gathering;
    _animator->SetBool(IS_GATHERING, true);
    _hitAnimationTimer = HitAnimationDuration;
}

bool GatheringAnimations::CanGatherResources() const
{
    return Detector && EnemyDetectorRef && Detector->GetObject().IsActiveInHierarchy() &&
           EnemyDetectorRef->EnemiesInRange.empty() && !Detector->ResourcesInRange.empty();
}

void GatheringAnimations::Hit()
{
    OnGatheringHit.Invoke();
    LocomotionRef->CurrentState = AnimationStates::Idle;
}

} // namespace Game
