/*
 * Checks the three switches of the settings by their effect: sound is rendered into a loopback and
 * its loudness measured, and vibration is asked for its state. Each test begins with the settings
 * open in the main menu, and the switches are tapped by name. Because music and effects are mixed
 * together, a test turns one off before it measures the other.
 */
#include "content/GameTest.h"
#include "support/Loudness.h"
#include "torvelin/haptics/Haptics.h"

using namespace Engine;
using Testing::Listen;

namespace {

constexpr float AUDIBLE = 0.01f;
// Also the lower bound for a click, which is far shorter and fainter to measure than the music.
constexpr float SILENT = 1e-5f;

class SettingsInTheMenu : public Testing::GameTest {
protected:
    void SetUp() override { ListenFromBoot(); }

    // The loopback has to be opened again, since the relaunched game starts its audio anew.
    void Relaunch()
    {
        ASSERT_TRUE(Play("relaunch 60"));
        ListenFromBoot();
    }

    /// Leaves the settings open, and every sound but the music over.
    void ListenFromBoot()
    {
        ASSERT_TRUE(Play("wait-scene Boot"));
        // Opened during Boot, so it is in place before the menu starts to play.
        ASSERT_TRUE(Audio::OpenLoopback());
        ASSERT_TRUE(Play("wait-scene MainMenu\n wait 1\n tap OpenSettings\n wait 1"));
        // Renders a second and drops it, so that the clicks of the taps above are not measured.
        Audio::RenderLoopback(1.0f);
    }
};

TEST_F(SettingsInTheMenu, TheMusicPlaysUntilItIsSwitchedOffAndStaysOffAfterARelaunch)
{
    // Turns the effects off, which leaves the music as the one thing to hear.
    ASSERT_TRUE(Play("tap Sound\n wait 1"));
    EXPECT_GT(Listen().Both(), AUDIBLE);

    ASSERT_TRUE(Play("tap Music\n wait 1"));
    EXPECT_LT(Listen().Both(), SILENT);

    Relaunch();
    EXPECT_LT(Listen().Both(), SILENT);
    ASSERT_TRUE(Play("tap Music\n wait 1"));
    EXPECT_GT(Listen().Both(), AUDIBLE);
}

TEST_F(SettingsInTheMenu, ButtonsClickOnlyWhileSoundEffectsAreOn)
{
    ASSERT_TRUE(Play("tap Music\n wait 1"));
    Audio::RenderLoopback(1.0f);

    ASSERT_TRUE(Play("tap Vibration"));
    // Tapped for its click alone. The window of 0.03 s begins right after the tap, where a longer
    // one would thin the click out with silence.
    EXPECT_GT(Listen(0.03f).Both(), SILENT);

    ASSERT_TRUE(Play("tap Sound\n wait 1"));
    Audio::RenderLoopback(1.0f);
    ASSERT_TRUE(Play("tap Vibration"));
    EXPECT_LT(Listen(0.03f).Both(), SILENT);
}

TEST_F(SettingsInTheMenu, VibrationFollowsItsSwitchAndIsRestoredBeforeAnyMenuLoads)
{
    EXPECT_TRUE(Torvelin::Haptics::IsActive());
    ASSERT_TRUE(Play("tap Vibration"));
    EXPECT_FALSE(Torvelin::Haptics::IsActive());

    // Stops in Boot, before the main menu, so the saved choice must have been applied without any
    // menu's help.
    ASSERT_TRUE(Play("relaunch 60\n wait-scene Boot\n wait 0.5"));
    EXPECT_FALSE(Torvelin::Haptics::IsActive());

    ASSERT_TRUE(Play("wait-scene MainMenu\n wait 1\n tap OpenSettings\n wait 1\n tap Vibration"));
    ASSERT_TRUE(Play("relaunch 60\n wait-scene Boot\n wait 0.5"));
    EXPECT_TRUE(Torvelin::Haptics::IsActive());
}

} // namespace
