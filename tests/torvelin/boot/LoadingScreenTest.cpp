/*
 * Checks when the loading screen gives way and to which scene. Leaving takes both two seconds on
 * screen and a ready SDK, in whichever order they come, and the saved tutorial flags and the
 * switch choose the scene. `Boot` registers scenes that do nothing, so the active scene's name is
 * the result.
 */
#include "torvelin/boot/LoadingScreen.h"

#include "engine/save/SaveStore.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"
#include "support/FakeServices.h"

using namespace Engine;
using namespace Torvelin;

namespace {

class LoadingScreenTest : public Testing::EngineTest {
protected:
    void Boot(bool isTutorialActive)
    {
        Make<LoadingScreen>([&](LoadingScreen& screen) {
            screen.IS_TUTORIAL_ACTIVE = isTutorialActive;
            screen.TutorialIndex = Scenes::Register("Tutorial", [] {});
            screen.MainMenuIndex = Scenes::Register("Menu", [] {});
        });
    }

    Testing::FakeSdk& Sdk = PublishingSdk::Install<Testing::FakeSdk>();
};

TEST_F(LoadingScreenTest, ItStaysUpForTwoSecondsAndOpensTheTutorialUntilThatIsCompleted)
{
    Boot(true);
    RunFor(1.0f);
    Sdk.BecomeReady();
    // At 1.9 s the SDK is ready but the time is not up; at 2.1 s both hold.
    RunFor(0.9f);
    EXPECT_EQ(Scenes::ActiveName(), "");
    RunFor(0.2f);
    EXPECT_EQ(Scenes::ActiveName(), "Tutorial");

    SaveStore::Save("TutorialBasicCompleted", true);
    Boot(true);
    RunFor(2.1f);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    // The second boot finds the SDK ready and does not initialise it again.
    EXPECT_EQ(Sdk.Calls, std::vector<std::string>{"Initialize"});
}

TEST_F(LoadingScreenTest, ItWaitsForALateSdkAndSkipsTutorialsThatAreSwitchedOff)
{
    Boot(false);
    // The two seconds are long over, so the SDK alone holds the screen.
    RunFor(3.0f);
    EXPECT_EQ(Scenes::ActiveName(), "");

    Sdk.BecomeReady();
    Step(2);

    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    // Switched-off tutorials are saved as completed.
    EXPECT_TRUE(SaveStore::Load("TutorialBasicCompleted", false));
    EXPECT_TRUE(SaveStore::Load("TutorialUICompleted", false));
}

} // namespace
