/*
 * Tries out the script language that drives the game in tests, on a small scene of counting
 * buttons. A click raises a number in the save store, so a test can tell from the saves which
 * button a tap reached, even after a relaunch. The later tests lay the publishing SDK's cards over
 * the same buttons and check what taps do to a card and to what lies beneath it. The buttons'
 * places and the order they are added in decide what can be reached.
 */
#include "content/GameTest.h"
#include "content/Install.h"
#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/services/PublishingSdk.h"
#include "engine/ui/GestureRecognizer.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiQueries.h"

using namespace Engine;

namespace {

/// A button that counts its clicks under its name in the save store.
UiBlock& AddCounter(SceneObject& parent, const std::string& name, const std::string& label, Vector2 position)
{
    SceneObject& object = parent.AddChild(name);
    UiBlock& block = object.Add<UiBlock>().SetSize(400, 200).SetPosition(position);
    object.Add<GestureRecognizer>();
    object.AddChild("Label").Add<TextBlock>().SetText(label);
    // A missing save counts as 0. The two buttons named Twin share one number, so their saves
    // alone do not tell them apart.
    block.OnClick.Connect(block, [name] { SaveStore::Save(name, SaveStore::Load(name, 0) + 1); });
    return block;
}

void BuildCounters()
{
    SceneObject& screen = SceneObject::Create("Screen");
    screen.Add<ScreenSpace>();
    AddCounter(screen, "Buy", "<color=#FFFF00>Buy</color> now", {0, 600});
    AddCounter(screen, "Covered", "Hidden offer", {0, 0});
    AddCounter(screen, "Away", "Far away", {5000, 0});
    AddCounter(screen, "Twin", "Reachable twin", {0, -600});
    AddCounter(screen, "Twin", "Covered twin", {0, 0});
    // Added after the counters at the centre, so it lies over them, and at 500 by 300 it hides
    // their 400 by 200 completely. Next comes later still but sits far below it.
    screen.AddChild("Lid").Add<UiBlock>().SetSize(500, 300).BlocksTouches = true;
    AddCounter(screen, "Next", "Go on", {0, -1000}).OnClick.Connect(screen, [] { Scenes::Load(1); });
}

/// The real assets under two small scenes, so that these tests do not change with the game's screens.
GameDefinition DefineCounters()
{
    return {.Install = [](AssetLoader& loader) {
        Content::LoadEngineAssets(loader);
        // The order gives the numbers: Counters is scene 0, where the game starts, and Empty2 is
        // scene 1, which Next loads.
        Scenes::Register("Counters", BuildCounters);
        Scenes::Register("Empty2", [] {});
    }};
}

class ScriptTest : public Testing::GameTest {
protected:
    ScriptTest() : GameTest(DefineCounters()) {}
};

TEST_F(ScriptTest, TapsByNameAndByTextReachTheTopmostReachableMatch)
{
    // Buy goes from 10 to 12, once by its name and once by its text without the colour tags.
    // Covered stays unsaved, Twin finds the one that can be reached although a covered one has the
    // same name, and "uy no" matches across the end of the coloured part.
    EXPECT_TRUE(Play(R"(
        set-save Buy 10  # before the launch
        tap Buy
        tap Buy now
        expect-save Buy 12
        tap-now Covered
        expect-save Covered null
        tap Twin
        expect-save Twin 1
        expect uy no
        expect-not Far away
        buttons
        tap Go on
        wait-scene Empty)"));
    // Only what a tap can reach is printed: Covered lies under the lid and Away is off the screen.
    EXPECT_EQ(Printed.str(), "Buy\nTwin\nNext\n");
}

TEST_F(ScriptTest, AStepThatDoesNotHoldFailsAndSaysWhy)
{
    const std::pair<const char*, const char*> cases[] = {
        {"tap Covered", "leaves its tap to Screen/Lid"},
        {"tap Hidden offer", "leaves its tap to Screen/Lid"},
        {"tap Away", "out of sight"},
        {"tap Sell", R"(buttons: "Buy" "Twin" "Next")"},
        {"tap-now Sell", "no active object is named \"Sell\""},
        {"expect Far away", "no visible text"},
        {"expect-not Buy", "a visible text"},
        {"expect-save Buy 1", "nothing is saved"},
        {"wait-scene Arena", "still waiting"},
        {"wait-text Victory", "still waiting"},
        {"set-save Buy 1", "running already"},
        {"\n# comment\njump", "script:3: jump: expected one of wait"},
        {"wait", "expected SECONDS"},
        {"wait -1", "expected SECONDS"},
        {"wait nan", "expected SECONDS"},
        {"wait 1 2", "expected the end"},
        {"expect-save Buy {", "expected JSON"},
    };
    for (const auto& [script, reason] : cases) {
        const ::testing::AssertionResult result = Play(script);
        EXPECT_FALSE(result) << script;
        EXPECT_NE(std::string(result.message()).find(reason), std::string::npos) << result.message();
    }
}

TEST_F(ScriptTest, TimeAwayMovesTheWallClockAndARelaunchKeepsOnlySaves)
{
    ASSERT_TRUE(Play("tap Buy\n tap Next"));
    const DateTime before = DateTime::Now();
    ASSERT_TRUE(Play("wait 2\n pause 100\n relaunch 3600\n wait-scene Counters\n expect-save Buy 1"));
    // 2 seconds of play, 100 paused and 3600 closed make 3702.
    EXPECT_NEAR((DateTime::Now() - before).TotalSeconds(), 3702.0, 0.1);
}

TEST_F(ScriptTest, TheMonkeyFindsButtonsButNeverCoveredOnes)
{
    Player.Launch();
    // Otherwise a random tap could load the empty scene and leave the monkey without buttons.
    Find("Next").SetActive(false);
    ASSERT_TRUE(Play("monkey 20"));
    EXPECT_GT(SaveStore::Load("Buy", 0), 0);
    EXPECT_FALSE(SaveStore::Exists("Covered"));
}

TEST_F(ScriptTest, AnErrorInsideAFrameIsCountedAndPlayGoesOn)
{
    Player.Launch();
    Find<UiBlock>("Buy").OnClick.Connect(*this, [] { throw std::runtime_error("a broken handler"); });
    EXPECT_TRUE(Play("tap Buy\n tap Twin"));
    // Both taps must have gone through first; the error is then taken from those recorded, where
    // it was expected.
    EXPECT_TRUE(TakeError("a broken handler"));
}

/// The local publishing SDK's cards, as a player meets them.
class ServiceCardsTest : public ScriptTest {
protected:
    ServiceCardsTest()
    {
        // The launch comes first, and the listener is connected before any card is shown, so no
        // reward can be missed.
        Player.Launch();
        PublishingSdk::Current().Initialize();
        PublishingSdk::Current().OnRewardConfirmed.Connect(
            *this, [this](const std::string& placement) { Rewards.push_back(placement); });
        Player.Wait(1);
    }

    std::vector<std::string> Rewards;
};

TEST_F(ServiceCardsTest, AVideoConfirmsItsPlacementOnlyWhenWatchedToItsEnd)
{
    PublishingSdk::Current().ShowRewardedVideo("Coins");
    EXPECT_FALSE(Play("tap Buy"));
    // The card counts down from 3, and after 2.5 seconds the half second left shows as 1. Closing
    // it then must bring no reward, not even five seconds later.
    ASSERT_TRUE(Play("expect 3\n wait 2.5\n expect 1\n tap CloseAd\n wait 5"));
    EXPECT_TRUE(Rewards.empty());

    PublishingSdk::Current().ShowRewardedVideo("Gems");
    // Asked for while the first video still plays, it must neither take its place nor follow it:
    // only Gems is confirmed.
    PublishingSdk::Current().ShowRewardedVideo("Coins");
    ASSERT_TRUE(Play("wait 3.1\n tap Buy\n wait 5"));
    EXPECT_EQ(Rewards, std::vector<std::string>{"Gems"});
}

TEST_F(ServiceCardsTest, NoCardActsOnATapThatCameBeforeItNorPassesOnOneThatItClosedWith)
{
    // As the store lies beneath a video.
    AddCounter(Find("Screen"), "Beneath", "", {}).SetSize(Length::Expand(), Length::Expand());
    const std::pair<void (*)(), const char*> cards[] = {
        {[] { PublishingSdk::Current().ShowRewardedVideo("Coins"); }, "CloseAd"},
        {[] { PublishingSdk::Current().ShowInterstitial("Menu"); }, "CloseAd"},
        {[] { PublishingSdk::Current().OpenPrivacyScreen(); }, "ClosePrivacy"},
    };
    int taken = 0;
    for (const auto& [show, close] : cards) {
        show();
        // The second tap of a double tap whose first brought the card up.
        Player.Step();
        // If the card took this early tap it would be closed already, and the tap on its button in
        // the script below would fail.
        Player.Tap(UiQueries::ScreenRect(Find<UiBlock>(close)).Center());
        ASSERT_TRUE(Play(Format("wait 0.1\n tap {}\n wait 0.15\n tap-again", close)));
        // The tap 0.15 seconds after closing must not reach the button beneath, so its count is
        // still that of the cards before.
        EXPECT_EQ(SaveStore::Load("Beneath", 0), taken) << close;
        ASSERT_TRUE(Play("wait 0.3\n tap-again"));
        // After 0.3 seconds more the same spot takes taps again, so the count goes up by one with
        // each card, to 3 at the end.
        EXPECT_EQ(SaveStore::Load("Beneath", 0), ++taken) << close;
    }
    EXPECT_TRUE(Rewards.empty());
}

TEST_F(ServiceCardsTest, PlainCardsOutliveASceneLoadAndCloseByTheirButtons)
{
    PublishingSdk::Current().ShowInterstitial("Menu");
    // Loads the counters anew under the open card. The card must still be there to close, and Buy
    // must take a tap after it.
    Player.EnterScene(0);
    ASSERT_TRUE(Play("tap CloseAd\n tap Buy"));
    PublishingSdk::Current().OpenPrivacyScreen();
    ASSERT_TRUE(Play("expect privacy\n tap ClosePrivacy\n expect-not privacy"));
    EXPECT_TRUE(Rewards.empty());
}

} // namespace
