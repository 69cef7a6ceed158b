#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class MultiAimConstraint;
class Rig;
class TwoBoneIKConstraint;
} // namespace Engine

namespace Game {

class FollowTransform;
class IKActivator;
class WeaponDataSoBase;
class WeaponObjectBase;

/// Fits the clips of the animator on or below its object, and the hand rig, to the weapon that is held.
class ActorAnimatorController final : public Engine::Component {
public:
    Engine::Ref<Engine::Rig> MainRig;
    Engine::Ref<IKActivator> IkActivator;
    Engine::Ref<FollowTransform> LeftHandTargetIK;
    Engine::Ref<FollowTransform> LeftHandHintIK;
    Engine::Ref<FollowTransform> RightHandTargetIK;
    Engine::Ref<FollowTransform> RightHandHintIK;
    Engine::Ref<Engine::TwoBoneIKConstraint> LeftHandIKBone;
    Engine::Ref<Engine::TwoBoneIKConstraint> RightHandIKBone;
    Engine::Ref<Engine::MultiAimConstraint> LeftHandAimBone;
    Engine::Ref<Engine::MultiAimConstraint> RightHandAimBone;
    Engine::Signal<> OnWeaponChangedEvent; ///< Only for a weapon with hand IK, once the weights are set.

    /// A weapon without hand IK switches the rig off for good, as death does.
    void OnWeaponChanged(const WeaponDataSoBase& data, WeaponObjectBase& gunObj);
    /// Sets the four constraints' weights to 0.
    void StopIK();

private:
    void Created() override;
    void GripWeapon(const WeaponDataSoBase& data, const WeaponObjectBase& gunObj);
    void RetireRig();

    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Game
