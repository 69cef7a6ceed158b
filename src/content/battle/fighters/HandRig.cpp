#include "content/battle/fighters/HandRig.h"

#include "engine/animation/RigConstraints.h"
#include "game/battle/animation/ActorAnimatorController.h"
#include "game/battle/arena/FollowTransform.h"

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

/// Degrees. The clips hold the weapon nearly on the target, and the rig only corrects them.
constexpr float MAX_AIM_CORRECTION = 20.0f;

/// A child of the model, or it would trail a running fighter by a frame.
FollowTransform& AddFollower(SceneObject& model, std::string name)
{
    auto& follower = model.AddChild(std::move(name)).Add<FollowTransform>();
    follower.FollowPosition = true;
    return follower;
}

MultiAimConstraint& AddAim(SceneObject& rig, Transform& hand, Ref<Transform> target)
{
    auto& aim = rig.Add<MultiAimConstraint>();
    aim.Weight = 0.0f;
    aim.Bone = hand;
    aim.MaxAngle = MAX_AIM_CORRECTION;
    if (target) {
        aim.Sources = {{.Target = target}};
    }
    return aim;
}

TwoBoneIKConstraint& AddArm(SceneObject& rig, const std::string& side, FollowTransform& target, FollowTransform& hint)
{
    SceneObject& model = *rig.Parent();
    auto& arm = rig.Add<TwoBoneIKConstraint>();
    arm.Weight = 0.0f;
    arm.Root = model.RequireChild(side + "UpperArm").GetTransform();
    arm.Mid = model.RequireChild(side + "LowerArm").GetTransform();
    arm.Tip = model.RequireChild(side + "Hand").GetTransform();
    arm.Target = target.GetTransform();
    arm.Hint = hint.GetTransform();
    arm.TargetRotationWeight = 0.0f;
    return arm;
}

} // namespace

ActorAnimatorController& AddHandRig(SceneObject& model, Ref<Transform> aimTarget)
{
    auto& hands = model.Add<ActorAnimatorController>();
    hands.LeftHandTargetIK = AddFollower(model, "LeftHandTargetIK");
    hands.LeftHandHintIK = AddFollower(model, "LeftHandHintIK");
    hands.RightHandTargetIK = AddFollower(model, "RightHandTargetIK");
    hands.RightHandHintIK = AddFollower(model, "RightHandHintIK");

    // Constraints solve in this order: the weapon is aimed before the other hand reaches for it.
    SceneObject& rig = model.AddChild("Rig");
    hands.MainRig = rig.Add<Rig>();
    hands.LeftHandAimBone = AddAim(rig, model.RequireChild("LeftHand").GetTransform(), aimTarget);
    hands.RightHandAimBone = AddAim(rig, model.RequireChild("RightHand").GetTransform(), aimTarget);
    hands.LeftHandIKBone = AddArm(rig, "Left", *hands.LeftHandTargetIK, *hands.LeftHandHintIK);
    hands.RightHandIKBone = AddArm(rig, "Right", *hands.RightHandTargetIK, *hands.RightHandHintIK);
    return hands;
}

} // namespace Content
