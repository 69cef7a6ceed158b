/*
 * Compares the sign's axes with those of whichever camera is present, first with none and then
 * with two in turn.
 */
#include "torvelin/decoration/LookAtCamera.h"

#include "engine/render/Camera.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Torvelin;
using Testing::Near;

namespace {

using LookAtCameraTest = Testing::EngineTest;

TEST_F(LookAtCameraTest, ItFacesAsThePresentMainCameraDoesLessADegreeAboutItsOwnAxis)
{
    const Transform& sign = Make<LookAtCamera>().GetTransform();
    // A step without a camera must pass quietly.
    Step();

    for (const float pitch : {55.0f, -20.0f}) {
        Transform& camera = Make<Camera>().GetTransform();
        camera.SetRotation(Quaternion::Euler(pitch, 30, 0));
        Step();

        const float degree = PI / 180.0f;
        EXPECT_TRUE(Near(sign.Up(), camera.Up()));
        // Forward is turned one degree towards the camera's left, while up stays the same.
        EXPECT_TRUE(Near(sign.Forward(), camera.Forward() * std::cos(degree) - camera.Right() * std::sin(degree)));
        // The next pass makes a new camera, so a reference kept to this one would be stale.
        camera.GetObject().DestroyImmediately();
    }
}

} // namespace
