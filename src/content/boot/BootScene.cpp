/*
 * Sets up the first scene: the lasting services, then a small stage with an island and a posed
 * fighter, then the loading screen, and last the shader warmer. The basics of the scene supply the
 * camera, which the stage places and aims. The progress bar runs on a timer of its own and does
 * not measure any loading.
 */
#include "content/boot/BootScene.h"

#include "content/SceneIndex.h"
#include "content/analytics/AnalyticsService.h"
#include "content/audio/Sounds.h"
#include "content/battle/scene/BattleParts.h"
#include "content/boot/SaveNotice.h"
#include "content/bots/Bots.h"
#include "content/chapters/Chapters.h"
#include "content/menu/LevelUpPopup.h"
#include "content/mining/Mining.h"
#include "content/missions/MissionAssets.h"
#include "content/progression/PlayerServices.h"
#include "content/scenes/SceneBasics.h"
#include "content/settings/Settings.h"
#include "content/ui/Builder.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Wanted.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/SceneLighting.h"
#include "engine/tween/Tween.h"
#include "torvelin/bars/TorvelinProgressBar.h"
#include "torvelin/boot/LoadingScreen.h"

using namespace Engine;
using namespace Torvelin;

namespace Content {

namespace {

const Wanted<Material> TITLE_SKY{"TitleSky", "materials/title.json", "the loading screen"};
const Wanted<Model> ISLAND{"models/boot/BootIsland.json", "the loading screen"};
const Wanted<Model> QUORBY{"models/fighters/Quorby.json", "the loading screen"};
const Wanted<AnimatorController> POSES{"Menu", "animations/controllers/fighter.json", "the loading screen"};

/// The application-lifetime services, which no later scene may hold.
void AddServices()
{
    AddAudioServices();
    AddHapticsService();
    AddBattleServices();
    AddAnalyticsService();
    AddProgressionServices();
    AddChapterService();
    // Follows the chapter service; ReadDifficulties in BotFiles.cpp takes the current chapter and
    // the number of chapters from Chapters().
    AddDifficultyService();
    AddMissionService();
    AddMiningService();
    AddLevelUpRecord();
    AddSaveNotice();
}

void AddStage(Camera& camera)
{
    camera.GetTransform().SetPosition({0, 4.2f, -11.5f});
    // Must follow the position, since the turn is worked out from where the camera stands. It
    // looks down by about 16 degrees at a point just above the stage's origin.
    camera.GetTransform().LookAt({0, 0.9f, 0});
    // The stage's origin is about 12 units from the camera, so this covers it with some 6 to
    // spare. A short distance keeps the shadows sharp.
    SceneLighting::Current().ShadowDistance = 18.0f;
    SceneLighting::Current().SkyMaterial = &TITLE_SKY.Get();

    SceneObject& stage = SceneObject::Create("Stage");
    ISLAND.Get().Instantiate(stage, Viewing::CloseUp);
    SceneObject& quorby = QUORBY.Get().Instantiate(stage, Viewing::CloseUp);
    // A half turn brings its front to the camera, and 15 degrees more set it slightly askew.
    quorby.GetTransform().SetRotation(Quaternion::Euler(0, 195, 0));
    quorby.Add<Animator>().SetController(&POSES.Get());
}

void AddLoadingScreen()
{
    const auto screen = Ui::Builder::Screen("LoadingScreen");
    auto& loading = screen.Add<LoadingScreen>();
    loading.IS_TUTORIAL_ACTIVE = true;
    loading.MainMenuIndex = BuildIndex(SceneIndex::MainMenu);
    loading.TutorialIndex = BuildIndex(SceneIndex::Tutorial);

    screen.Label("Quorby", 280).At(Align::Top, 0, -300).Tint(Theme().GoldText);
    screen.Label("Be the last one standing!", Theme().HeadingFont).At(Align::Top, 0, -660);

    const auto track = screen.Bar("ProgressBar", Theme().Yellow).Size(860, 84).At(Align::Bottom, 0, 300);
    track.Label("Loading...");
    auto& bar = track.Get<TorvelinProgressBar>();
    // Starts at a tenth, so the bar is not seen empty, and fills up over the screen's minimum
    // wait. The function holds the bar by reference, so the bar has to outlive the tween.
    Tweens::Value(bar, 0.1f, 1.0f, loading.MinWaitTime, [&bar](float share) { bar.SetProgress(share); });
}

} // namespace

void BuildBootScene()
{
    AddServices();
    AddStage(AddSceneBasics());
    AddLoadingScreen();
    AddShaderWarmer();
}

} // namespace Content
