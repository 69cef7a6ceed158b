/*
 * Runs the engine frame by frame and checks when routines, timed calls, physics steps and pointer
 * events take effect. Waiter records the frame number after each wait and counts fixed steps, so a
 * schedule can be compared as a list of frames. Step runs frames of a sixtieth of a second, and
 * the expected numbers rest on that.
 */
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

#include <chrono>

using namespace Engine;

namespace {

/// Notes the frame in which each of its waits ended.
class Waiter final : public Component {
public:
    std::vector<int> Frames;
    int PhysicsSteps = 0;

    // Takes the waits by value because a coroutine outlives the call that starts it: a reference
    // to the caller's temporary list would dangle after the first suspension.
    Routine WaitFor(std::vector<Wait> waits)
    {
        for (const Wait& wait : waits) {
            co_await wait;
            Frames.push_back(Time::FrameCount());
        }
    }

    Routine Nested()
    {
        co_await WaitFor(std::vector(2, NextFrame()));
        throw std::runtime_error("after the inner routine");
    }

private:
    void FixedUpdate() override
    {
        ++PhysicsSteps;
        EXPECT_EQ(Time::Delta(), Time::FixedDelta());
    }
};

class Counter final : public Component {
public:
    int Updates = 0;

private:
    void Update() override { ++Updates; }
};

using TimingTest = Testing::EngineTest;

TEST_F(TimingTest, EachWaitRunsOnItsOwnClock)
{
    auto& waiter = Make<Waiter>();
    Time::SetScale(0.5f);
    const auto isFrame200 = [] { return Time::FrameCount() == 200; };
    waiter.StartRoutine(waiter.WaitFor({Seconds(1), RealSeconds(1), EndOfFrame(), Seconds(-1), Until(isFrame200)}));
    Step(240);
    // At half speed Seconds(1) takes 120 frames, and RealSeconds(1) only 60 more. EndOfFrame ends
    // within frame 180, a negative wait still costs one frame, and the condition first holds at
    // 200.
    EXPECT_EQ(waiter.Frames, (std::vector{120, 180, 180, 181, 200}));
    // 240 frames are 4 real and 2 scaled seconds, which makes 100 steps of 0.02 s.
    EXPECT_EQ(waiter.PhysicsSteps, 100);
}

TEST_F(TimingTest, DisablingEndsRoutinesButNotTimedCallsAndDestructionEndsBoth)
{
    auto& waiter = Make<Waiter>();
    int calls = 0;
    const TaskHandle routine = waiter.StartRoutine(waiter.WaitFor({Seconds(1)}));
    waiter.InvokeRepeating(0.5f, 1.0f, [&] { ++calls; });
    waiter.SetEnabled(false);
    RunFor(2.5f);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(waiter.Frames.empty());
    // The calls came at 0.5, 1.5 and 2.5 seconds.
    EXPECT_EQ(calls, 3);

    waiter.GetObject().Destroy();
    RunFor(2.0f);
    EXPECT_EQ(calls, 3);
}

TEST_F(TimingTest, ARoutineWaitsForAnotherAndItsErrorIsLogged)
{
    auto& waiter = Make<Waiter>();
    const TaskHandle routine = waiter.StartRoutine(waiter.Nested());
    Step(3);
    EXPECT_EQ(waiter.Frames, (std::vector{1, 2}));
    EXPECT_TRUE(TakeError("after the inner routine"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(TimingTest, AStallIsCappedAndAZeroStepRunsNoPhysics)
{
    auto& waiter = Make<Waiter>();
    App().RunFrame(30.0f);
    EXPECT_FLOAT_EQ(Time::Now(), Time::MAX_DELTA);
    // 30 seconds would ask for 1500 steps of 0.02 s; the cap leaves five.
    EXPECT_EQ(waiter.PhysicsSteps, 5);

    Time::SetFixedDelta(0.0f);
    Step(10);
    EXPECT_EQ(waiter.PhysicsSteps, 5);
}

TEST_F(TimingTest, ATapWithinOneFrameIsStillSeenHeld)
{
    Input::Push({PointerEvent::Kind::Down, {10, 20}});
    Input::Push({PointerEvent::Kind::Up, {30, 40}});
    // Both events are queued before one frame, yet the release is held over to the next, so the
    // press and its own position can be seen.
    Step();
    EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerHeld());
    EXPECT_EQ(Input::PointerPosition(), (Vector2{10, 20}));
    Step();
    EXPECT_TRUE(Input::WasPointerReleased() && !Input::IsPointerHeld() && !Input::WasPointerCancelled());

    Input::Push({PointerEvent::Kind::Down});
    Step();
    App().SetFocus(false);
    Step();
    EXPECT_TRUE(Input::WasPointerCancelled());
}

TEST_F(TimingTest, ACrowdedSceneUpdatesEveryComponentOnceAFrame)
{
    constexpr int FRAMES = 2000;
    std::vector<Counter*> counters;
    for (int i = 0; i < 2000; ++i) {
        SceneObject& object = SceneObject::Create("Object");
        object.Add<Component>();
        if (i % 4 == 0) {
            counters.push_back(&object.Add<Counter>());
        }
    }
    const auto start = std::chrono::steady_clock::now();
    Step(FRAMES);
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("2,000 objects, 500 updating: %.1f us a frame\n", elapsed.count() / FRAMES);
    // Only the counts are checked; the time is just printed, as it depends on the machine.
    EXPECT_EQ(std::ranges::count(counters, FRAMES, &Counter::Updates), 500);
}

} // namespace
