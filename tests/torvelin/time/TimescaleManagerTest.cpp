/*
 * Steps frames through slow motion, a freeze and gradual changes of the time scale, which have to
 * run on real time because scaled time slows or stops with them.
 */
#include "torvelin/time/TimescaleManager.h"

#include "engine/scene/Time.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Torvelin;

namespace {

using TimescaleManagerTest = Testing::EngineTest;

TEST_F(TimescaleManagerTest, SlowMotionHoldsForItsRealTimeAndReturnsWithThePhysicsStepInProportion)
{
    TimescaleManager::EnterSlowMotion(0.2f, 0.3f, 1.0f);
    int slowFrames = 0;
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        slowFrames += Approximately(Time::Scale(), 0.2f) ? 1 : 0;
        ASSERT_FLOAT_EQ(Time::FixedDelta(), Time::Scale() * 0.02f);
    }
    // One real second is 60 frames; measured in scaled time it would last 300 and outlast the
    // whole run.
    EXPECT_NEAR(slowFrames, 60, 3);
    EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
}

TEST_F(TimescaleManagerTest, AFreezeLastsItsFramesAndReturnsToAtLeastNormalSpeed)
{
    TimescaleManager::SetTimescale(0.5f);
    Step();
    TimescaleManager::FrameFreeze(3);
    Step(2);
    EXPECT_EQ(Time::Scale(), 0.0f);
    Step(2);
    // The speed before the freeze was 0.5, but it comes back at 1.
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(TimescaleManagerTest, AChangeReachesAStandstillAndLeavesItAgain)
{
    for (const float target : {0.0f, 1.0f}) {
        TimescaleManager::ChangeTimescale(target, 0.3f);
        RunFor(0.4f);
        EXPECT_EQ(Time::Scale(), target);
    }
}

} // namespace
