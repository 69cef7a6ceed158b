/*
 * Drives the animator from movement and health. Each frame the share of the top speed becomes
 * animator parameters and CurrentState, until the fighter dies. TriggerShoot starts the shot and
 * stores a callback, which the clip's OnShoot event runs later, so the clip sets the timing. Death
 * arrives as a signal from the health component, not through Update.
 */
#include "game/battle/animation/LocomotionAnimations.h"

#include "engine/animation/Animator.h"
#include "game/battle/actors/GraveSpawner.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/movement/IMovableActor.h"
#include "torvelin/audio/SfxPlayer.h"
#include "torvelin/health/HealthCore.h"

namespace Game {

using namespace Engine;

namespace {

constexpr AnimatorParameter IS_MOVING{"IsMoving"};
constexpr AnimatorParameter IS_AIMING{"IsAiming"};
constexpr AnimatorParameter NORMALIZED_SPEED{"NormalizedSpeed"};
constexpr AnimatorParameter SHOOT{"Shoot"};
constexpr AnimatorParameter DEATH{"Death"};

// Shares of the top speed.
constexpr float WALK_RATIO = 0.01f;
constexpr float FOOTSTEP_RATIO = 0.5f;
constexpr float RUN_RATIO = 0.75f;

// With a top speed of 4, a speed of 2 gives 0.5 and Walk, while 3 gives 0.75 and Run, since the
// limit itself counts as running.
AnimationStates StateAt(float speedRatio)
{
    if (speedRatio < WALK_RATIO) {
        return AnimationStates::Idle;
    }
    return speedRatio < RUN_RATIO ? AnimationStates::Walk : AnimationStates::Run;
}

} // namespace

void LocomotionAnimations::Created()
{
    AnimationBehaviour::Created();
    _animator->Event("OnShoot").Connect(*this, &LocomotionAnimations::OnShoot);
    _animator->Event("FootL").Connect(*this, &LocomotionAnimations::FootL);
    _animator->Event("FootR").Connect(*this, &LocomotionAnimations::FootR);

    _movementRef = GetComponentInParent<IMovableActor>();
    _healthCore = GetComponentInParent<Torvelin::HealthCore>();
    if (_healthCore) {
        _healthCore->OnDeath.Connect(*this, &LocomotionAnimations::OnDeath);
    }
}

void LocomotionAnimations::Update()
{
    // From death on, the parameters keep their last values and only the Death trigger acts on the
    // animator from here.
    if (!_healthCore || _healthCore->IsDead() || !_movementRef) {
        return;
    }
    const bool isMoving = _movementRef->IsMoving();
    const float speedRatio = SpeedRatio();
    _animator->SetBool(IS_MOVING, isMoving);
    _animator->SetBool(IS_AIMING, !isMoving && Detector && Detector->ClosestEnemy);
    _animator->SetFloat(NORMALIZED_SPEED, speedRatio);
    // GatheringAnimations sets this state earlier in the frame and also ends it, so the speed must
    // not overwrite it with Idle.
    if (CurrentState != AnimationStates::Gathering) {
        CurrentState = StateAt(speedRatio);
    }
}

float LocomotionAnimations::SpeedRatio() const
{
    // The top speed is 0 until the stats are built.
    const float maxSpeed = _movementRef ? _movementRef->GetMaxSpeed() : 0.0f;
    return maxSpeed > 0.0f ? _movementRef->GetSpeed() / maxSpeed : 0.0f;
}

void LocomotionAnimations::TriggerShoot(std::function<void()> callback)
{
    _animator->SetTrigger(SHOOT);
    _onShootCallback = std::move(callback);
}

void LocomotionAnimations::OnShoot()
{
    // Emptied before the call, so a callback that triggers the next shot does not have its new
    // callback wiped, and a repeated event without a new shot calls nothing.
    if (const auto callback = std::exchange(_onShootCallback, nullptr)) {
        callback();
    }
}

void LocomotionAnimations::PlayFootstep()
{
    // Exactly half the top speed is still silent, and so is a fighter whose top speed is 0, since
    // the ratio is then 0.
    if (FootStepPlayer && SpeedRatio() > FOOTSTEP_RATIO) {
        FootStepPlayer->Play();
    }
}

void LocomotionAnimations::OnDeath()
{
    _animator->SetTrigger(DEATH);
    if (GraveSpawner) {
        GraveSpawner->TrySpawnTomb();
    }
}

} // namespace Game
