/*
 * Poses a two-bone arm with rig constraints and checks where the Hand ends up after whole engine
 * frames. Body carries the Animator, the Rig and the constraints, while plain Marker objects serve
 * as targets, hints and aim sources. The arm starts a frame from its straight pose, with the Hand
 * at {0, 0, 2}, so results do not depend on the frames before.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/RigConstraints.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Testing::Near;

/// A straight arm of two bones, each 1 long, that points forward from the origin.
class RigTest : public Testing::EngineTest {
protected:
    static Transform& Marker(Vector3 position)
    {
        Transform& marker = SceneObject::Create("Marker").GetTransform();
        marker.SetPosition(position);
        return marker;
    }

    TwoBoneIKConstraint& Reach(Vector3 target)
    {
        auto& constraint = Body.Add<TwoBoneIKConstraint>();
        constraint.Root = Shoulder.GetTransform();
        constraint.Mid = Elbow.GetTransform();
        constraint.Tip = Hand;
        constraint.Target = Marker(target);
        return constraint;
    }

    // The fields build on one another: Elbow needs Shoulder and Shoulder needs Body, so their
    // order of declaration matters.
    SceneObject& Body = SceneObject::Create("Body");
    Animator& BodyAnimator = Body.Add<Animator>();
    Rig& ArmRig = Body.Add<Rig>();
    SceneObject& Shoulder = Body.AddChild("Shoulder");
    SceneObject& Elbow = Shoulder.AddChild("Elbow", {0, 0, 1});
    Transform& Hand = Elbow.AddChild("Hand", {0, 0, 1}).GetTransform();
};

TEST_F(RigTest, AHandReachesItsTargetWithTheElbowTowardsTheHint)
{
    TwoBoneIKConstraint& constraint = Reach({1.2f, 0, 0});
    constraint.Hint = Marker({0, 5, 0});
    constraint.Target->SetRotation(Quaternion::Euler(90, 0, 0));
    Step();
    EXPECT_TRUE(Near(Hand.Position(), {1.2f, 0, 0}));
    // Two bones of length 1 over a distance of 1.2 form a triangle with half its base 0.6 and its
    // height 0.8, the root of 1 - 0.36. The hint above picks the upper of the possible elbows.
    EXPECT_TRUE(Near(Elbow.GetTransform().Position(), {0.6f, 0.8f, 0}));
    EXPECT_TRUE(Near(Hand.Forward(), Vector3::Down()));
}

TEST_F(RigTest, AwkwardTargetsLeaveTheArmWhole)
{
    // The second vector is where the Hand must end. Out of reach, the arm stretches towards the
    // target; for a target in the shoulder or at NaN it keeps its straight pose.
    const std::pair<Vector3, Vector3> cases[] = {
        {{0, 9, 0}, {0, 2, 0}},             // Too far.
        {{0, 0, 1}, {0, 0, 1}},             // In line with the straight arm.
        {{0, 0, -1.5f}, {0, 0, -1.5f}},     // Right behind it.
        {{0, 0, 0}, {0, 0, 2}},             // In the shoulder.
        {{std::nanf(""), 0, 0}, {0, 0, 2}}, // Nowhere.
    };
    TwoBoneIKConstraint& constraint = Reach({});
    for (const auto& [target, expected] : cases) {
        constraint.Target->SetLocalPosition(target);
        Step();
        EXPECT_TRUE(Near(Hand.Position(), expected));
    }
}

TEST_F(RigTest, WeightsMultiplyAndDoNotPileUpFromFrameToFrame)
{
    auto& clip = Assets::Add<AnimationClip>("Loose");
    clip.RigWeight = 0.5f;
    auto& controller = Assets::Add<AnimatorController>("Loose");
    controller.Layers.emplace_back().States.emplace_back().Clip = &clip;
    BodyAnimator.SetController(&controller);
    ArmRig.Weight = 0.5f;
    Reach({0, 0, -6}).Weight = 0.5f;
    Step(10);
    // The weights give 0.5 * 0.5 * 0.5 = 0.125. An eighth of the way from z = 2 to z = -6 is z =
    // 1, and ten frames must give the same as one.
    EXPECT_TRUE(Near(Hand.Position(), {0, 0, 1}));

    ArmRig.Weight = 0;
    Step();
    EXPECT_TRUE(Near(Hand.Position(), {0, 0, 2}));
}

TEST_F(RigTest, AimPointsBetweenItsSourcesUpToItsLimit)
{
    auto& aim = Body.Add<MultiAimConstraint>();
    aim.Bone = Shoulder.GetTransform();
    // Directions are averaged, not positions: both sources lie 45 degrees off the right axis, so
    // their unequal distances cancel out. The mean position {3, 0, 2} would aim elsewhere.
    aim.Sources = {{Marker({5, 0, 5})}, {Marker({1, 0, -1})}};
    Step();
    EXPECT_TRUE(Near(Hand.Position(), {2, 0, 0}));

    aim.MaxAngle = 30;
    Step(5);
    // The turn of 90 degrees is cut to 30, which puts the Hand at 2 * sin 30 = 1 and 2 * cos 30 =
    // 1.73.
    EXPECT_TRUE(Near(Hand.Position(), {1, 0, std::sqrt(3.0f)}));
}

} // namespace
