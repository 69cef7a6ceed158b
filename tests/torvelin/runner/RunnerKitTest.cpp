/*
 * Exercises runner parts one by one: forward movement, swerving, hold detection, loops and a saved
 * reward. Touches are pushed into the input queue and take effect in the frame stepped right
 * after, so Touch does both.
 */
#include "engine/scene/Input.h"
#include "support/EngineTest.h"
#include "torvelin/runner/Loops.h"
#include "torvelin/runner/RewardItems.h"
#include "torvelin/runner/RunnerInput.h"
#include "torvelin/runner/RunnerMovement.h"

using namespace Engine;
using namespace Torvelin;
using Testing::Near;

namespace {

class RunnerKitTest : public Testing::EngineTest {
protected:
    void Touch(PointerEvent::Kind what, float x)
    {
        Input::Push({what, {x, 100}});
        Step();
    }
};

class Hat final : public RewardItemNonConsumable {
public:
    std::string SaveKey() const override { return "Hat"; }
    void Pay() override { IsPaidBefore = true; }
};

TEST_F(RunnerKitTest, StartingAgainWhileSlowingDownKeepsTheRunnerGoing)
{
    auto& runner = Make<ForwardMovement>();
    // The first 0.6 s let a change of speed finish before the distance is measured over 60 frames.
    const auto distanceInASecond = [&] {
        RunFor(0.6f);
        const float from = runner.GetTransform().Position().Z;
        Step(60);
        return runner.GetTransform().Position().Z - from;
    };

    runner.StartMovement();
    runner.StopMovement();
    RunFor(0.2f);
    // Comes 0.2 s into the slowing down, which it has to cancel, or the runner would go on to a
    // halt.
    runner.StartMovement();
    EXPECT_NEAR(distanceInASecond(), 10.0f, 0.01f);
    runner.SetSpeedMultiplier(2);
    EXPECT_NEAR(distanceInASecond(), 20.0f, 0.01f);
    runner.StopMovement();
    EXPECT_EQ(distanceInASecond(), 0.0f);
}

TEST_F(RunnerKitTest, SwervingFollowsTheDragOnceAndStopsAtTheBoundary)
{
    auto& swerve = Make<SwerveMovement>([](SwerveMovement& s) { s.AddSwerveInput(); });
    // Switching off and on must not connect the input a second time, as the drag below would then
    // count double.
    swerve.SetEnabled(false);
    swerve.SetEnabled(true);
    swerve.SwerveController->StartDetection();

    Touch(PointerEvent::Kind::Down, 100);
    Touch(PointerEvent::Kind::Move, 154);
    // A tenth of the screen is 124.2 reference pixels.
    EXPECT_NEAR(swerve.GetTransform().Position().X, 124.2f * 0.5f * FRAME, 1e-3f);
    // A further 346 pixels would add about 6.6 to the first 1.035, so the result is cut off at 4.
    Touch(PointerEvent::Kind::Move, 500);
    EXPECT_FLOAT_EQ(swerve.GetTransform().Position().X, 4.0f);
}

TEST_F(RunnerKitTest, ASwerveTurnsTheRunnerWhichThenStraightens)
{
    auto& input = Make<SwerveInput>();
    auto& turning = Make<SwerveRotation>([&](SwerveRotation& r) { r.SwerveController = input; });
    input.StartDetection();

    Touch(PointerEvent::Kind::Down, 100);
    Touch(PointerEvent::Kind::Move, 130);
    EXPECT_GT(turning.GetTransform().Forward().X, 0.3f);
    Touch(PointerEvent::Kind::Up, 130);
    RunFor(0.5f);
    EXPECT_TRUE(Near(turning.GetTransform().Forward(), Vector3::Forward()));
}

TEST_F(RunnerKitTest, AHoldReportsItsStartItsFramesAndItsEnd)
{
    auto& input = Make<HoldInput>();
    std::string trace;
    input.OnHoldStart.Connect(*this, [&] { trace += '['; });
    input.OnHold.Connect(*this, [&] { trace += '-'; });
    input.OnHoldEnd.Connect(*this, [&] { trace += ']'; });

    input.SetDetectionActive(true);
    Touch(PointerEvent::Kind::Down, 0);
    Step(2);
    Touch(PointerEvent::Kind::Up, 0);
    input.SetDetectionActive(false);
    Touch(PointerEvent::Kind::Down, 0);

    // The frame of the press gives only the start, and the two frames after it a dash each.
    // Switching detection off reports an end even though the finger is already up, and the last
    // press is ignored.
    EXPECT_EQ(trace, "[--]]");
}

TEST_F(RunnerKitTest, LoopsWaitAtBothEndsAndRepeat)
{
    const auto setTimes = [](LoopCore& loop) {
        loop.RandomDelay = false;
        loop.TravelTime = 0.5f;
        loop.WaitAfterEnd = 0.5f;
        loop.WaitAfterComeBack = 0.5f;
    };
    auto& mover = Make<LoopMovement>([](LoopMovement& m) { m.GetTransform().SetLocalPosition({1, 0, 0}); });
    mover.MoveVector = {0, 3, 0};
    auto& turner = Make<LoopRotation>();
    turner.BeginAngle = -90;
    turner.EndAngle = 0;
    std::string rounds;
    turner.OnStartTween.Connect(*this, [&] { rounds += '('; });
    turner.OnCompleteTween.Connect(*this, [&] { rounds += ')'; });
    setTimes(mover);
    setTimes(turner);

    // A round is four parts of 0.5 s, beginning with a wait. The checks at 0.25, 1.25, 2.25 and
    // 3.25 s fall into the middle of the waits, alternately at the start and at the far end.
    RunFor(0.25f);
    for (const bool isOut : {false, true, false, true}) {
        EXPECT_TRUE(Near(mover.GetTransform().Position(), {1, isOut ? 3.0f : 0.0f, 0}));
        EXPECT_TRUE(Near(turner.GetTransform().Forward(), isOut ? Vector3::Forward() : -Vector3::Right()));
        RunFor(1.0f);
    }
    // At 4.25 s two rounds are complete and the third has begun; the way out and the way back
    // share one pair of notices.
    EXPECT_EQ(rounds, "()()(");
}

TEST_F(RunnerKitTest, APayOnceRewardRemembersThatItWasPaid)
{
    Hat paid;
    paid.Pay();
    paid.Save();

    // A second object with the same key, so the flag can only come from the save.
    Hat loaded;
    loaded.Load();
    EXPECT_TRUE(loaded.IsPaidBefore);
}

} // namespace
