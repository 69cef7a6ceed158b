#include "content/boot/BootScene.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/SceneLighting.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"

using namespace Engine;

namespace Content {

namespace {

constexpr Color INK{0.07f, 0.05f, 0.2f};
constexpr Color NIGHT{0.2f, 0.15f, 0.5f};
constexpr Color GOLD{1.0f, 0.82f, 0.2f};
constexpr float BAR_SECONDS = 2.0f;

void AddStage()
{
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.Stack.push_back(ScreenSpace::UiCamera());
    camera.BackgroundColor = NIGHT;
    camera.GetTransform().SetPosition({0, 4.2f, -11.5f});
    camera.GetTransform().LookAt({0, 0.9f, 0});
    SceneLighting::Current().ShadowDistance = 18.0f;

    SceneObject& stage = SceneObject::Create("Stage");
    Assets::Get<Model>("BootIsland").Instantiate(stage);
    SceneObject& quorby = Assets::Get<Model>("Quorby").Instantiate(stage);
    quorby.GetTransform().SetRotation(Quaternion::Euler(0, 195, 0));
    quorby.Add<Animator>().SetController(&Assets::Get<AnimatorController>("Menu"));
}

void AddProgressBar(SceneObject& screen)
{
    auto& track = screen.AddChild("ProgressBar").Add<UiBlock2D>();
    track.SetSize(860, 84).SetAlignment(Align::Bottom).SetY(300).SetPadding(Insets::All(12));
    track.Color = INK;
    track.CornerRadius = INFINITE;

    auto& fill = track.GetObject().AddChild("Fill").Add<UiBlock2D>();
    fill.SetWidth(0).SetMinSize({60, 0}).SetAlignment(Align::Left);
    fill.Color = GOLD;
    fill.CornerRadius = INFINITE;
    Tweens::Value(fill, 0.0f, 1.0f, BAR_SECONDS, [&fill](float share) { fill.SetWidth(Length::Percent(share)); });
}

void AddScreen()
{
    SceneObject& screen = SceneObject::Create("BootScreen");
    screen.Add<ScreenSpace>();

    auto& title = screen.AddChild("Title").Add<TextBlock>();
    title.SetStyle({.FontSize = 280, .OutlineWidth = 0.08f, .OutlineDrop = 0.06f, .OutlineColor = INK});
    title.SetText("Quorby").SetAlignment(Align::Top).SetY(-340);
    title.Color = GOLD;

    AddProgressBar(screen);
}

} // namespace

void BuildBootScene()
{
    AddStage();
    AddScreen();
}

} // namespace Content
