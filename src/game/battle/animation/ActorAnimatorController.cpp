/*
 * Matches the animator and hand constraints to each new weapon. OnWeaponChanged swaps the
 * controller if asked, then either grips the weapon or retires the rig. Gripping sets the single
 * constraints, whereas retiring zeroes the weight of the whole rig, which nothing here raises
 * again; the owner's death takes the same path.
 */
#include "game/battle/animation/ActorAnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/RigConstraints.h"
#include "game/battle/animation/IKActivator.h"
#include "game/battle/arena/FollowTransform.h"
#include "game/battle/weapons/WeaponDataSoBase.h"
#include "game/battle/weapons/WeaponObjectBase.h"
#include "torvelin/health/HealthCore.h"

namespace Game {

using namespace Engine;

namespace {

float WeightOf(bool isOn) { return isOn ? 1.0f : 0.0f; }

} // namespace

void ActorAnimatorController::Created()
{
    _animator = GetComponentInChildren<Animator>();
    // The menu's character has none.
    if (const auto health = GetComponentInParent<Torvelin::HealthCore>()) {
        health->OnDeath.Connect(*this, &ActorAnimatorController::RetireRig);
    }
}

void ActorAnimatorController::OnWeaponChanged(const WeaponDataSoBase& data, WeaponObjectBase& gunObj)
{
    if (data.OverrideAnimator) {
        _animator->SetController(data.Controller);
    }
    // NotIK wins over the hand flags, and AimIK alone does not keep the rig: with neither hand in
    // use it is retired as well. The controller is swapped before this, so such a weapon still
    // gets its clips.
    if (data.NotIK || !(data.LeftHandIK || data.RightHandIK)) {
        RetireRig();
        return;
    }
    GripWeapon(data, gunObj);
    OnWeaponChangedEvent.Invoke();
}

void ActorAnimatorController::GripWeapon(const WeaponDataSoBase& data, const WeaponObjectBase& gunObj)
{
    LeftHandIKBone->Weight = WeightOf(data.LeftHandIK);
    // A hand without IK gets a null target, so its follower does not keep pointing at the previous
    // weapon's grip.
    LeftHandTargetIK->Target = data.LeftHandIK ? gunObj.LeftHandIKPos : nullptr;
    LeftHandHintIK->Target = data.LeftHandIK ? gunObj.LeftHandHintIKPos : nullptr;

    RightHandIKBone->Weight = WeightOf(data.RightHandIK);
    RightHandTargetIK->Target = data.RightHandIK ? gunObj.RightHandIKPos : nullptr;
    RightHandHintIK->Target = data.RightHandIK ? gunObj.RightHandHintIKPos : nullptr;

    // The hand that holds the weapon aims it.
    LeftHandAimBone->Weight = WeightOf(data.AimIK && data.IsHeldInLeftHand());
    // With AimIK on, exactly one of the two aim weights is 1; with it off, both are 0.
    RightHandAimBone->Weight = WeightOf(data.AimIK && !data.IsHeldInLeftHand());
}

// Unlike RetireRig, leaves MainRig and IkActivator alone, so the next GripWeapon can set the
// weights again.
void ActorAnimatorController::StopIK()
{
    LeftHandIKBone->Weight = 0.0f;
    RightHandIKBone->Weight = 0.0f;
    LeftHandAimBone->Weight = 0.0f;
    RightHandAimBone->Weight = 0.0f;
}

void ActorAnimatorController::RetireRig()
{
    if (IkActivator) {
        // It lasts to the end of the frame, and must not blend the rig back in.
        IkActivator->SetEnabled(false);
        IkActivator->DestroyComponent();
    }
    MainRig->Weight = 0.0f;
}

} // namespace Game
