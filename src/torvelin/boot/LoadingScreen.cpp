/*
 * Boots the game by starting the publishing SDK and leaving the scene once it reports ready.
 * Created sends the ready and not-yet-ready cases into the same routine, which waits out what is
 * left of the time counted in Update. A saved tutorial flag then picks the next scene.
 */
#include "torvelin/boot/LoadingScreen.h"

#include "engine/save/SaveStore.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/services/PublishingSdk.h"

using namespace Engine;

namespace Torvelin {

namespace {

constexpr int FRAME_RATE = 60;
constexpr std::string_view UI_TUTORIAL_SAVE_KEY = "TutorialUICompleted";

} // namespace

void LoadingScreen::FixTextCulture() { Application::Current().Culture = "en-US"; }

void LoadingScreen::Created()
{
    FixTextCulture();
    PublishingSdk& sdk = PublishingSdk::Current();
    if (sdk.IsReady()) {
        LoadGameScene();
        return;
    }
    // Listening comes before Initialize, so a ready signal raised during that call is not missed.
    sdk.AddReadyListener(*this, [this] { LoadGameScene(); });
    sdk.Initialize();
}

void LoadingScreen::Started() { Application::Current().TargetFrameRate = FRAME_RATE; }

void LoadingScreen::Update() { _timeElapsed += Time::Delta(); }

void LoadingScreen::LoadGameScene() { StartRoutine(LoadAfterMinimumWait()); }

Routine LoadingScreen::LoadAfterMinimumWait()
{
    // With a MinWaitTime of 2 and 0.5 seconds counted, 1.5 remain.
    co_await Seconds(MinWaitTime - _timeElapsed);
    const std::string completedKey = TutorialName + "Completed";
    if (!IS_TUTORIAL_ACTIVE) {
        // Saved before the LoadLatch below, so a switched-off tutorial already reads as completed.
        SaveStore::Save(completedKey, true);
        SaveStore::Save(UI_TUTORIAL_SAVE_KEY, true);
    }
    Scenes::Load(SaveStore::LoadLatch(completedKey) ? MainMenuIndex : TutorialIndex);
}

} // namespace Torvelin
