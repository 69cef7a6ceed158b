/*
 * Runs the three scale animations over simulated time and interrupts them, to show that each
 * returns to or stops at the right scale.
 */
#include "torvelin/decoration/ScaleEffects.h"

#include "support/EngineTest.h"

using namespace Engine;
using namespace Torvelin;
using Testing::Near;

namespace {

using ScaleEffectsTest = Testing::EngineTest;

TEST_F(ScaleEffectsTest, GrowingInStartsFromZeroOnTheChosenAxesAtEveryEnabling)
{
    int growths = 0;
    auto& effect = Make<ScaleFromZero>([&](ScaleFromZero& e) {
        e.GetTransform().SetLocalScale(2.0f);
        e.Y = false;
        e.OnGrowComplete.Connect(*this, [&] { ++growths; });
    });
    // Three steps are too few to finish growing, so disabling cuts it off. The scale then rests at
    // zero on X and Z, and the growth is not reported as complete.
    Step(3);
    effect.SetEnabled(false);
    RunFor(0.3f);
    EXPECT_EQ(effect.GetTransform().LocalScale(), Vector3(0, 2, 0));

    effect.SetEnabled(true);
    RunFor(0.3f);
    // The goal is the original 2, not the zero that the interrupted growth left behind.
    EXPECT_TRUE(Near(effect.GetTransform().LocalScale(), {2, 2, 2}));
    EXPECT_EQ(growths, 1);
}

TEST_F(ScaleEffectsTest, BreathingBeginsAfterGrowingInAndEndsWithDisabling)
{
    auto& wave = Make<SineWaveScale>([](SineWaveScale& w) { w.GetObject().Add<ScaleFromZero>(); });
    // Growing in takes up this first quarter second. From then on each second is half a wave, from
    // one extreme to the other.
    RunFor(0.25f);
    for (const float expected : {0.9f, 1.1f, 0.9f}) {
        RunFor(1.0f);
        EXPECT_NEAR(wave.GetTransform().LocalScale().X, expected, 0.005f);
    }

    wave.SetEnabled(false);
    RunFor(1.0f);
    EXPECT_NEAR(wave.GetTransform().LocalScale().X, 0.9f, 0.005f);
}

TEST_F(ScaleEffectsTest, OverlappingPunchesEndAtTheRestingScale)
{
    auto& punch = Make<PunchScaleFx>([](PunchScaleFx& p) { p.GetTransform().SetLocalScale(2.0f); });
    // The second punch begins while the first still runs. Taking the enlarged scale of that moment
    // as its resting scale would leave the object above 2 for good.
    for (int i = 0; i < 2; ++i) {
        punch.TriggerFx();
        Step(3);
        EXPECT_GT(punch.GetTransform().LocalScale().X, 2.02f);
    }
    RunFor(0.6f);
    EXPECT_TRUE(Near(punch.GetTransform().LocalScale(), {2, 2, 2}));
}

} // namespace
