/*
 * Checks that a shared shake source drives the noise of the cameras that listen to it, and that
 * the noise fades to nothing. Cameras are built with or without a noise channel and all listen to
 * the same source, so one shake tests them together.
 */
#include "torvelin/camera/CameraShake.h"

#include "engine/render/VirtualCamera.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Torvelin;

namespace {

class CameraShakeTest : public Testing::EngineTest {
protected:
    CameraShakeListener& AddCamera(bool hasNoise)
    {
        return Make<CameraShakeListener>([&](CameraShakeListener& listener) {
            listener.Sources = {&Source};
            listener.GetObject().Add<VirtualCamera>();
            if (hasNoise) {
                listener.GetObject().Add<NoiseChannel>().Profile = &NoiseProfile::SixDimensionalShake();
            }
        });
    }

    CameraShakeSource& Source = Assets::Add<CameraShakeSource>("Explosion");
};

TEST_F(CameraShakeTest, AShakeDiesAwayOnEnabledListenersAndASecondOneRestartsIt)
{
    const NoiseChannel& noise = *AddCamera(true).GetComponent<NoiseChannel>();
    auto& disabled = AddCamera(true);
    disabled.SetEnabled(false);
    // A camera without noise must report an error and must not keep the others from shaking.
    AddCamera(false);
    EXPECT_TRUE(TakeError("valid noise channel"));

    // Both rounds read the same values one second after their shake, so the second starts afresh
    // instead of adding to what is left of the first.
    for (int i = 0; i < 2; ++i) {
        Source.Shake();
        RunFor(1.0f);
        EXPECT_NEAR(noise.AmplitudeGain, 0.25f, 0.02f);
        EXPECT_NEAR(noise.FrequencyGain, 0.5f, 0.04f);
    }
    EXPECT_EQ(disabled.GetComponent<NoiseChannel>()->AmplitudeGain, 0.0f);
    // Now 2.1 s after the second shake, the noise is exactly zero, not merely small.
    RunFor(1.1f);
    EXPECT_EQ(noise.AmplitudeGain, 0.0f);
}

} // namespace
