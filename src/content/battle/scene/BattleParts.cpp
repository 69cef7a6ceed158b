/*
 * Sets up what runs a battle apart from the world and the fighters: camera, music, referee,
 * countdown, lava and level notices, and two services for the first scene. The pieces do not hold
 * each other; they meet in the shared BattleValues and BattleEvents. The countdown is given the
 * start event, to which the lava and the notices listen. The referee turns a win or a loss into
 * the end event, which stops the lava, fades the music and brings the camera close again. The
 * settings come from Arenas(), which must be loaded before.
 */
#include "content/battle/scene/BattleParts.h"

#include "content/audio/Sounds.h"
#include "content/battle/BattleShared.h"
#include "content/battle/scene/Arenas.h"
#include "content/progression/PlayerServices.h"
#include "content/scenes/SceneBasics.h"
#include "content/wiring/Wiring.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderVariantCollection.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "game/battle/arena/RendererHelpers.h"
#include "game/battle/camera/RangeFraming.h"
#include "game/battle/flow/AliveCounter.h"
#include "game/battle/flow/BattleStartSequenceController.h"
#include "game/battle/kills/KillInfoCollector.h"
#include "game/battle/lava/LavaViews.h"
#include "torvelin/camera/CameraShake.h"
#include "torvelin/camera/CameraTargetAssigner.h"
#include "torvelin/levels/LevelManager.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

/// The camera is never nearer than this to anything, which leaves the depth buffer fine enough for flat markings.
constexpr float NEAR_PLANE = 4.0f;
// Counted from the moment that the rig has started, not from the end of the countdown.
constexpr float OPENING_CLOSE_UP_SECONDS = 1.2f;
constexpr float MUSIC_FADE_SECONDS = 1.5f;
/// Seconds: after the first picture, and long before the loading screen ends.
constexpr float WARM_UP_DELAY = 0.1f;

void AddCameraRig()
{
    // A reference to the loaded assets and not to a local copy, so the lambda at the end may still
    // use it long after this function has returned.
    const CameraPlan& plan = Arenas().Camera;
    SceneObject& rig = SceneObject::Create("BattleCamera");
    auto& camera = rig.Add<VirtualCamera>();
    camera.FieldOfView = plan.FieldOfView;
    camera.Damping = plan.Damping;

    auto& targets = rig.Add<CameraTargetAssigner>();
    // The rig is made before the fighters, who come last in an arena. It therefore gets the shared
    // reference to the player and not a transform, for there is none yet.
    targets.BodyTarget = BattleValues().PlayerTransform;
    targets.AimTarget = BattleValues().PlayerTransform;

    rig.Add<NoiseChannel>().Profile = &NoiseProfile::SixDimensionalShake();
    rig.Add<CameraShakeListener>().Sources = {BattleValues().LightShake, BattleValues().HeavyShake};

    auto& framing = rig.Add<RangeFraming>();
    framing.Pitch = plan.Pitch;
    framing.LeastHalfWidth = plan.LeastHalfWidth;
    framing.RangeMargin = plan.RangeMargin;
    // The zoom begins at the close-up, goes to 1 after 1.2 seconds and returns to the close-up
    // when the battle ends.
    framing.Zoom = plan.CloseUp;
    OnMoment(rig, ExecutionTime::Started, OPENING_CLOSE_UP_SECONDS).Connect(framing, [&framing] { framing.Zoom = 1; });
    OnEvent(rig, BattleEvents().Ended).Connect(framing, [&framing, &plan] { framing.Zoom = plan.CloseUp; });
}

void AddBattleMusic()
{
    AudioSource& music = AddMusic(Sounds().BattleTune);
    OnEvent(music.GetObject(), BattleEvents().Ended).Connect(music, [&music] {
        // The volume is read when the battle ends, so the fade sets out from whatever it is by
        // then and does not jump.
        Tweens::Value(music, music.Volume, 0.0f, MUSIC_FADE_SECONDS, [&music](float volume) { music.Volume = volume; });
    });
}

void AddReferee()
{
    SceneObject& referee = SceneObject::Create("Referee");
    referee.Add<KillInfoCollector>();
    referee.Add<AliveCounter>().AliveCount = BattleValues().AliveCount;
    // Listeners that do not care who won, such as the music and the lava, need only the one end
    // event. It is raised from inside the outcome's own event.
    for (GameEvent* outcome : {BattleEvents().Won, BattleEvents().Lost}) {
        OnEvent(referee, outcome).Connect(referee, [&referee] { BattleEvents().Ended->Raise(&referee); });
    }
}

} // namespace

void AddBattleServices()
{
    SetUpCollisionMatrix();
    // Takes the same radius value that AddLava gives to the shrink controller. This value is the
    // only link between the lava's course and its look.
    SceneObject::Create("LavaShaderUpdater").Add<LavaShaderUpdater>().CurrentRadius = BattleValues().LavaRadius;
}

void AddShaderWarmer()
{
    auto& warmer = SceneObject::Create("ShaderWarmer").Add<ShaderWarmer>();
    warmer.CollectionsToWarm = {&ShaderVariantCollection::OfAllMaterials()};
    warmer.Delay = WARM_UP_DELAY;
}

void AddBattleBasics()
{
    // AddSceneBasics returns the camera, whose near plane is moved out here for battles alone; the
    // loading screen keeps the default.
    AddSceneBasics().NearPlane = NEAR_PLANE;
    AddWallet();
    AddRewardHolder();
    AddCameraRig();
    AddBattleMusic();
    AddReferee();
}

void AddCountdown()
{
    auto& countdown = SceneObject::Create("StartSequence").Add<BattleStartSequenceController>();
    // This is the shared value for the time that is left, while the next line gives the number of
    // seconds to begin with, from 0 to 60.
    countdown.CurrentCountdownTime = BattleValues().Countdown;
    countdown.CountdownTime = Arenas().Countdown;
    countdown.BattleStart = BattleEvents().Start;
}

// Being created does not set the lava moving: the controller is activated by the start event and
// deactivated by the end event.
void AddLava()
{
    SceneObject& object = SceneObject::Create("Lava");
    auto& lava = object.Add<ShrinkTimeController>();
    lava.IsShrinking = BattleValues().IsLavaShrinking;
    lava.WaitTimer = BattleValues().LavaWaitTimer;
    lava.ShrinkTimer = BattleValues().LavaShrinkTimer;
    lava.CurrentRadius = BattleValues().LavaRadius;
    lava.StartRadius = Arenas().Lava.StartRadius;
    lava.TotalShrinkTime = Arenas().Lava.TotalTime;
    lava.Steps = Arenas().Lava.Steps;
    // An event of its own, apart from the end of the battle, which the referee raises on a win or
    // a loss.
    lava.ShrinkingFinished = BattleEvents().LavaFinished;
    OnEvent(object, BattleEvents().Start).Connect(lava, &ShrinkTimeController::ActivateLava);
    OnEvent(object, BattleEvents().Ended).Connect(lava, &ShrinkTimeController::DeactivateLava);
}

void AddLevelNotices()
{
    SceneObject& object = SceneObject::Create("LevelNotices");
    auto& levels = object.Add<LevelManager>();
    levels.CurrentLevel = BattleValues().LevelNo;
    OnEvent(object, BattleEvents().Start).Connect(levels, &LevelManager::LevelStartedEvent);
    // Win and loss are connected separately and not through the common end event, which does not
    // tell them apart.
    OnEvent(object, BattleEvents().Won).Connect(levels, &LevelManager::LevelCompletedEvent);
    OnEvent(object, BattleEvents().Lost).Connect(levels, &LevelManager::LevelFailedEvent);
}

} // namespace Content
