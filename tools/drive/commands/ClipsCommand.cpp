/*
 * Draws a sheet of animation clips, one row for each clip with six moments across, and prints each
 * clip's length and events. The command's arguments land in a ClipsRequest, which DrawClips reads
 * once the action runs. It launches the game, finds the clips, then registers and enters a small
 * scene whose builder hands back the animator that the drawing loop poses.
 */
#include "content/Install.h"
#include "drive/Driver.h"
#include "drive/commands/Commands.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/gpu/OffscreenContext.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

#include <iostream>

using namespace Engine;

namespace Drive {

namespace {

constexpr int CELL = 280;
constexpr int MOMENTS = 6;
constexpr float CAMERA_DISTANCE = 6.0f;
constexpr float CAMERA_PITCH = 12.0f;
constexpr Vector3 LOOK_AT{0.0f, 1.1f, 0.0f};

struct ClipsRequest {
    std::string Path;
    std::string Model;
    std::vector<std::string> Prefixes;
    std::string Held;
    std::string Socket = "RightHandSocket";
    int Yaw = 40;
};

std::shared_ptr<Mesh> Floor()
{
    auto mesh = std::make_shared<Mesh>();
    constexpr float HALF = 12.0f;
    const Color grass{0.55f, 0.78f, 0.45f};
    for (const Vector3 corner :
         {Vector3(-HALF, 0, -HALF), Vector3(-HALF, 0, HALF), Vector3(HALF, 0, HALF), Vector3(HALF, 0, -HALF)}) {
        mesh->AddVertex(corner, Vector3::Up(), grass);
    }
    // Both triangles go round the same way and share the diagonal from corner 0 to corner 2, so
    // they face the same side.
    mesh->AddTriangle(0, 1, 2);
    mesh->AddTriangle(0, 2, 3);
    return mesh;
}

/// Where a clip is at one of its moments: a loop's are spread over one lap, a single play's run from start to end.
float Moment(const AnimationClip& clip, int moment)
{
    // A loop's end looks like its start, so it is left out: a loop of 1.2 s is drawn at 0, 0.2 and
    // so on to 1.0. A single play of 1.2 s is drawn at 0, 0.24 and so on to 1.2, its last pose.
    const int steps = clip.Loop ? MOMENTS : MOMENTS - 1;
    return clip.Length * static_cast<float>(moment) / static_cast<float>(steps);
}

int DrawClips(const ClipsRequest& request, const HeadlessOptions& options)
{
    Driver driver(Content::DefineGame(), options);
    driver.Host().Launch();
    const Model& model = Assets::Get<Model>(request.Model);
    const std::vector<const AnimationClip*> clips = FindAssets<AnimationClip>(request.Prefixes);
    if (clips.empty()) {
        throw StepFailure("no clip's name begins so");
    }
    UseOffscreenContext();

    Ref<Animator> animator;
    // The builder captures locals by reference and sets the animator, so the scene must be entered
    // within this call, before the animator is used.
    const int stage = Scenes::Register("ClipSheet", [&] {
        SceneObject& view = SceneObject::Create("Camera");
        auto& camera = view.Add<Camera>();
        camera.FieldOfView = 28.0f;
        camera.BackgroundColor = {0.36f, 0.41f, 0.69f};
        const float yaw = static_cast<float>(request.Yaw) * DEG_TO_RAD;
        const float pitch = CAMERA_PITCH * DEG_TO_RAD;
        // A vector of length 1, so the camera stays CAMERA_DISTANCE away whatever the yaw. Yaw 0
        // looks from +Z and yaw 90 from +X.
        const Vector3 way{std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
        view.GetTransform().SetPosition(LOOK_AT + way * CAMERA_DISTANCE);
        view.GetTransform().LookAt(LOOK_AT);
        SceneObject::Create("Floor").Add<MeshRenderer>().SetMesh(Floor());
        SceneObject& fighter = model.Instantiate(SceneObject::Create("Stage"));
        if (!request.Held.empty()) {
            Assets::Get<Model>(request.Held).Instantiate(fighter.RequireChild(request.Socket));
        }
        animator = fighter.Add<Animator>();
    });
    driver.EnterScene(stage);
    // Far beyond the floor's edge, so that no fog tints the picture.
    SceneLighting::Current().FogStart = 500.0f;
    SceneLighting::Current().FogEnd = 600.0f;
    // One capture fills exactly one cell of the sheet.
    Application::Current().SetScreenSize({CELL, CELL});

    Image sheet(CELL * MOMENTS, CELL * static_cast<int>(clips.size()));
    for (int row = 0; row < std::ssize(clips); ++row) {
        const AnimationClip& clip = *clips[row];
        AnimatorController& controller = Assets::Add<AnimatorController>("ClipSheet" + clip.AssetName);
        controller.Layers.push_back({.States = {{.Name = clip.AssetName, .Clip = &clip}}});
        std::cout << clip.AssetName << ": " << clip.Length << " s" << (clip.Loop ? ", loops" : "");
        for (const AnimationEvent& event : clip.Events) {
            std::cout << ", " << event.Name << " at " << event.Time;
        }
        std::cout << "\n";
        for (int moment = 0; moment < MOMENTS; ++moment) {
            // Moment counts from the clip's start but Advance takes a step, so the controller is
            // taken off and put back before each picture instead of adding the moments up.
            animator->SetController(nullptr);
            animator->SetController(&controller);
            animator->Advance(0.0f);
            animator->Advance(Moment(clip, moment));
            // The first clip gets the highest y: of three rows, row 0 is at 560 and row 2 at 0.
            const int y = (static_cast<int>(clips.size()) - 1 - row) * CELL;
            sheet.Paint(Graphics::Capture(), moment * CELL, y);
        }
    }
    sheet.SavePng(request.Path);
    return Finish(driver);
}

} // namespace

void AddClipsCommand(CommandLine& program, const HeadlessOptions& options)
{
    // The options write into this object after this function has returned; the action's copy of
    // the pointer keeps it alive.
    const auto request = std::make_shared<ClipsRequest>();
    CommandLine command = program.Command("clips", "Draws a model at moments of each clip, a row a clip");
    command.Option("picture", "FILE.png", "Where the picture goes", request->Path);
    command.Option("model", "NAME", "The model that plays them", request->Model);
    command.Option("--hold", "MODEL", "What the right hand holds", request->Held);
    command.Option("--socket", "NAME", "Where it holds that (RightHandSocket)", request->Socket);
    command.Option("--yaw", "Degrees round the model from its front, towards its right", request->Yaw, -180);
    command.List("prefixes", "How the clips' names begin", request->Prefixes);
    command.SetAction([request, &options] { return DrawClips(*request, options); });
}

} // namespace Drive
