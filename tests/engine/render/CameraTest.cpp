/*
 * Checks the camera's coordinate conversions, the choice of the main camera, and how virtual
 * cameras steer the real one. The steering tests never move the real camera themselves: they
 * change a virtual camera or its target, let frames run, and read the real camera's transform.
 */
#include "engine/render/Camera.h"

#include "engine/render/VirtualCamera.h"
#include "support/EngineTest.h"

using namespace Engine;
using Testing::Near;

namespace {

using CameraTest = Testing::EngineTest;

TEST_F(CameraTest, ConversionsAgreeWithTheProjectionThatDraws)
{
    for (const bool isOrthographic : {false, true}) {
        Camera& camera = Make<Camera>([&](Camera& c) { c.IsOrthographic = isOrthographic; });
        camera.GetTransform().SetPosition({3, 20, -14});
        camera.GetTransform().SetRotation(Quaternion::Euler(55, 10, 0));
        const Vector3 point{5, 1, 2};

        const Vector3 clip = camera.View(camera.Aspect()).ViewProjection.ProjectPoint(point);
        // Depth is measured along the view direction, not as the straight distance to the point.
        const float depth = Dot(point - camera.GetTransform().Position(), camera.GetTransform().Forward());
        const Vector3 screen = camera.WorldToScreenPoint(point);
        // Clip coordinates run from -1 to 1, so on a screen of 540 by 1170 pixels a clip position
        // of 0 lands on 270 and 585.
        EXPECT_TRUE(Near(screen, {(clip.X + 1) * 270, (clip.Y + 1) * 585, depth}, 0.05f));
        EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), point));
        const Ray ray = camera.ScreenPointToRay({screen.X, screen.Y});
        // Holds only if the ray's direction has length 1, as the distance is passed in as the ray
        // parameter.
        EXPECT_TRUE(Near(ray.At(Distance(ray.Origin, point)), point));
    }
}

TEST_F(CameraTest, AStackedCameraIsNeverTheMainOne)
{
    EXPECT_FALSE(Camera::Main());
    // The overlay is created first, so taking the oldest camera as the main one would fail here.
    Camera& overlay = Make<Camera>();
    Camera& base = Make<Camera>([&](Camera& c) { c.Stack = {overlay}; });
    EXPECT_EQ(Camera::Main(), &base);
    EXPECT_EQ(Camera::FirstStackedOrMain(), &overlay);
}

TEST_F(CameraTest, AVirtualCameraStartsOnItsTargetThenTrailsIt)
{
    const Transform& view = Make<Camera>().GetTransform();
    Transform& target = SceneObject::Create("Target").GetTransform();
    Make<VirtualCamera>([&](VirtualCamera& c) {
        c.Follow = c.LookAt = target;
        c.FollowOffset = {0, 10, -10};
        c.Damping = 0.2f;
    });
    Step();
    EXPECT_TRUE(Near(view.Position(), {0, 10, -10}));

    target.SetPosition({4, 0, 0});
    Step(6);
    EXPECT_GT(view.Position().X, 0.1f);
    EXPECT_LT(view.Position().X, 3.0f);
    // The view lags behind in X but does not turn towards the target: its direction stays that of
    // the offset, from (0, 10, -10) to the origin.
    EXPECT_TRUE(Near(view.Forward(), Vector3(0, -1, 1).Normalized()));
    RunFor(3);
    EXPECT_TRUE(Near(view.Position(), {4, 10, -10}));
}

TEST_F(CameraTest, TheHigherPriorityTakesOverWithAGlide)
{
    const Transform& view = Make<Camera>().GetTransform();
    Make<VirtualCamera>();
    // Puts the first virtual camera in charge, so that the next one has a view to glide from.
    Step();
    VirtualCamera& closeUp = Make<VirtualCamera>([](VirtualCamera& c) { c.Priority = c.BlendTime = 1; });
    closeUp.GetTransform().SetPosition({10, 0, 0});
    // Thirty steps are about half of the blend time of one second, hence about 5 of the 10 units.
    Step(30);
    EXPECT_NEAR(view.Position().X, 5.0f, 0.3f);
    RunFor(1);
    EXPECT_TRUE(Near(view.Position(), {10, 0, 0}));
    closeUp.SetEnabled(false);
    RunFor(1);
    EXPECT_TRUE(Near(view.Position(), {}));
}

TEST_F(CameraTest, NoiseShakesOnlyWhileItHasAmplitude)
{
    const Transform& view = Make<Camera>().GetTransform();
    NoiseChannel& noise = Make<VirtualCamera>().GetObject().Add<NoiseChannel>();
    noise.Profile = &NoiseProfile::SixDimensionalShake();
    noise.AmplitudeGain = noise.FrequencyGain = 1;
    Bounds swing;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        swing.Include(view.Position());
    }
    // The shake goes up to the amplitude to either side, so its whole swing can be at most twice
    // that. More than once the amplitude shows that it really uses both sides.
    EXPECT_GT(swing.Size().X, noise.Profile->PositionAmplitude.X);
    EXPECT_LE(swing.Size().X, noise.Profile->PositionAmplitude.X * 2);

    noise.AmplitudeGain = 0;
    Step();
    EXPECT_EQ(view.Position(), Vector3());
}

} // namespace
