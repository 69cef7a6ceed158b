#include "drive/WayHome.h"

#include "content/SceneIndex.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "drive/autoplay/Autoplay.h"
#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"

using namespace Engine;
using namespace Content;

namespace Drive {

namespace {

constexpr std::string_view PLAY_BUTTON = "Play";
constexpr int MAX_MOVES = 200;
/// Seconds; long enough for a popup to open or a page to slide in.
constexpr float REST = 0.6f;

bool SeesPlayButton()
{
    return Scenes::ActiveIndex() == BuildIndex(SceneIndex::MainMenu) &&
           std::ranges::count(Screen::Buttons(), PLAY_BUTTON) > 0;
}

/// The button must stay: it also shows for a moment before a popup opens, or while its page slides away.
bool SettlesAtHome(Driver& driver)
{
    const bool sawButton = SeesPlayButton();
    driver.Wait(REST);
    return sawButton && SeesPlayButton();
}

} // namespace

void FindWayHome(Driver& driver)
{
    std::map<std::string, int> taps;
    for (int move = 0; move < MAX_MOVES; ++move) {
        if (SettlesAtHome(driver)) {
            return;
        }
        driver.WaitForStillScreen();
        const std::vector<std::string> buttons = Screen::Buttons();
        if (IsBattleOn()) {
            Autoplay(driver);
        } else if (!buttons.empty() && !SeesPlayButton()) {
            // Of equals the topmost, where the tab bar and a popup's cross are.
            const std::string& button = *std::ranges::min_element(buttons.rbegin(), buttons.rend(), {},
                                                                  [&](const std::string& name) { return taps[name]; });
            ++taps[button];
            driver.Tap(Screen::Locate(button));
        }
    }
    throw StepFailure(Format("no way to the Play button in {} moves{}", MAX_MOVES, Screen::Describe()));
}

void PlayRound(Driver& driver)
{
    driver.Tap(Screen::Locate(PLAY_BUTTON));
    Autoplay(driver);
    FindWayHome(driver);
}

} // namespace Drive
