/*
 * Plays tweens on scene objects and on a plain float, then compares the values at chosen moments
 * with those worked out from ease, delay, speed and loops. The fixture's Count runs Value from 0
 * to 1 with the test as owner, and Thing is the object that gets moved, scaled and shaken. Tweens
 * advance as Step and RunFor let frames pass.
 */
#include "engine/tween/Tween.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

using namespace Engine;
using Testing::Near;

namespace {

class TweenTest : public Testing::EngineTest {
protected:
    Tween Count(float duration)
    {
        return Tweens::Value(*this, 0.0f, 1.0f, duration, [this](float value) { Value = value; });
    }

    Transform& Thing = SceneObject::Create("Thing").GetTransform();
    // Starts outside the range 0 to 1, so a tween that has written its start can be told from one
    // that never ran.
    float Value = -1.0f;
};

TEST(EaseTest, EveryEaseJoinsItsEndsAndKeepsItsShape)
{
    for (const Ease ease : EnumValues<Ease>()) {
        // Sampled just inside the ends, so a curve that jumps there is caught.
        EXPECT_NEAR(Eased(ease, 0.00001f), 0.0f, 0.01f) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 0.9999f), 1.0f, 0.01f) << EnumName(ease);
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::OutCirc, 0.2f), 0.6f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutQuad, 0.25f), 0.125f);
    // With an overshoot of 6 this is 1 + 7 * (-0.5)^3 + 6 * (-0.5)^2 = 1 - 0.875 + 1.5.
    EXPECT_FLOAT_EQ(Eased(Ease::OutBack, 0.5f, 6.0f), 1.625f);
    EXPECT_NEAR(Eased(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-5f);
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayIsOver)
{
    Tweens::Move(Thing, {10, 0, 0}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    RunFor(0.25f);
    Thing.SetPosition({20, 0, 0});
    RunFor(0.75f);
    // Half-way from 20 to 10; a start read before the delay would give 5.
    EXPECT_TRUE(Near(Thing.Position(), {15, 0, 0}));
}

TEST_F(TweenTest, AYoyoComesBackAndCompletesOnce)
{
    int completions = 0;
    const Tween tween = Count(1.0f).SetLoops(2, LoopType::Yoyo).SetSpeed(2.0f).OnComplete([&] { ++completions; });
    RunFor(0.75f);
    // At double speed 0.75 s is one and a half loops. The way back mirrors the ease; starting the
    // ease afresh would give 0.25.
    EXPECT_NEAR(Value, 0.75f, 1e-3f);
    RunFor(1.0f);
    EXPECT_EQ(Value, 0.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DelayedCallsRunOnRealTimeWhileTweensStandStill)
{
    Time::SetScale(0.0f);
    int calls = 0;
    Tweens::DelayedCall(*this, 0.0f, [&] { ++calls; });
    Tweens::DelayedCall(*this, 0.5f, [&] { ++calls; });
    Count(0.1f);
    EXPECT_EQ(calls, 0);
    // Half a second is 30 frames: the call without delay comes within the first 29, the other in
    // the thirtieth.
    Step(29);
    EXPECT_EQ(calls, 1);
    Step();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Value, 0.0f);
}

TEST_F(TweenTest, EndsWithoutCompletionWhenKilledOrOrphaned)
{
    const auto fail = [] { FAIL(); };
    SceneObject& owner = SceneObject::Create("Owner");
    Tweens::Scale(Thing, 2.0f, 0.5f).OnComplete(fail);
    Tweens::Kill(Thing);
    Count(0.5f).SetOwner(owner).OnComplete(fail);
    Tweens::Scale(owner.GetTransform(), 2.0f, 0.5f).OnComplete(fail);
    const Tween selfKilling = Count(0.0f).OnComplete(fail);
    // Killed in its own update, a tween of no length must not go on to complete. The handle is
    // captured by reference and so has to outlive the frames run below.
    selfKilling.OnUpdate([&] { selfKilling.Kill(); });
    owner.Destroy();
    RunFor(1.0f);
    EXPECT_EQ(Thing.LocalScale(), Vector3::One());
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnOnEveryLoop)
{
    int calls = 0;
    Tweens::NewSequence(Thing)
        .Append(Tweens::MoveY(Thing, 2.0f, 1.0f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .AppendInterval(0.5f)
        .Append(Tweens::MoveY(Thing, 6.0f, 1.0f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(Thing, 3.0f, 0.5f))
        .SetLoops(2);
    // One loop lasts 2.5 s: a rise to 2, a pause until 1.5 s, then a rise to 6 while the scale
    // grows for the first half second. At 2 s the height is half-way from 2 to 6.
    RunFor(2.0f);
    EXPECT_TRUE(Near(Thing.Position(), {0, 4, 0}));
    EXPECT_TRUE(Near(Thing.LocalScale(), {3, 3, 3}));
    RunFor(1.0f);
    // Half a second into the second loop, which began with height and scale back at their starts.
    EXPECT_TRUE(Near(Thing.Position(), {0, 1, 0}));
    EXPECT_EQ(Thing.LocalScale(), Vector3::One());
    RunFor(3.0f);
    EXPECT_EQ(Thing.Position(), Vector3(0, 6, 0));
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, JumpsArcAndPunchesAndShakesComeBackToRest)
{
    Tweens::Jump(Thing, {4, 0, 0}, 3.0f, 1, 1.0f);
    Tweens::PunchScale(Thing, Vector3::One(), 1.0f);
    Tweens::ShakeRotation(Thing, {10, 10, 10}, 1.0f);
    Step(2);
    EXPECT_GT(Thing.LocalScale().X, 1.5f);
    EXPECT_GT(Angle(Thing.Rotation(), {}), 1.0f);
    Step(28);
    EXPECT_TRUE(Near(Thing.Position(), {2, 3, 0}));
    Step(30);
    EXPECT_EQ(Thing.Position(), Vector3(4, 0, 0));
    EXPECT_EQ(Thing.LocalScale(), Vector3::One());
    EXPECT_NEAR(Angle(Thing.Rotation(), {}), 0.0f, 1e-3f);
}

TEST_F(TweenTest, AShakeOnOneAxisSwingsToAndFroAtFullStrength)
{
    Tweens::ShakePosition(Thing, {0, 0, 2}, 5.0f, 2, 50.0f, /*fadesOut=*/false);
    int swings = 0;
    float side = 0.0f;
    while (Tweens::IsTweening(Thing)) {
        Step();
        const Vector3 offset = Thing.Position();
        EXPECT_TRUE(offset.X == 0.0f && offset.Y == 0.0f && std::abs(offset.Z) <= 2.001f);
        // Counts a swing when the offset nears full strength on the side opposite the last one.
        // While side is 0 the first one counts, and further frames on the same side give a
        // positive product.
        if (std::abs(offset.Z) > 1.9f && offset.Z * side <= 0.0f) {
            side = offset.Z;
            ++swings;
        }
    }
    // The tenth is the one back to rest.
    EXPECT_EQ(swings, 9);
}

} // namespace
