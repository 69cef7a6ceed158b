/*
 * Checks when the assigner hands its two transform references to the virtual camera on the same
 * object: once as it starts, and from then on through an explicit call.
 */
#include "torvelin/camera/CameraTargetAssigner.h"

#include "engine/render/VirtualCamera.h"
#include "support/EngineTest.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Torvelin;

namespace {

using CameraTargetAssignerTest = Testing::EngineTest;

TEST_F(CameraTargetAssignerTest, ItTakesItsTargetsWhenItStartsAndLaterOnlyWhenAsked)
{
    Transform& runner = SceneObject::Create("Runner").GetTransform();
    Transform& goal = SceneObject::Create("Goal").GetTransform();
    auto& assigner = Make<CameraTargetAssigner>();
    const auto& camera = assigner.GetObject().Add<VirtualCamera>();
    assigner.BodyTarget = &Assets::Add<TransformRef>("Body", runner);
    assigner.AimTarget = &Assets::Add<TransformRef>("Aim", goal);
    Step();

    // A new value in the asset does not reach the camera by itself. Follow stays on the runner
    // until SetBodyTarget reads the reference again below.
    assigner.BodyTarget->SetValue(goal);
    Step();
    EXPECT_EQ(camera.Follow.Get(), &runner);
    EXPECT_EQ(camera.LookAt.Get(), &goal);

    assigner.SetBodyTarget(*assigner.BodyTarget);
    EXPECT_EQ(camera.Follow.Get(), &goal);
}

} // namespace
