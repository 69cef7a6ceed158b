/*
 * Strings taps and waits into the stages of a player's career: the tutorials, a battle, the
 * errands after it, and a return after some time away. Each stage waits for the scene it needs and
 * throws a StepFailure when that does not come. The errands themselves act through the shared
 * `_hand`, and their counts are gathered in a MenuVisit.
 */
#include "drive/career/Career.h"

#include "drive/Driver.h"
#include "drive/Screen.h"
#include "drive/autoplay/Autoplay.h"
#include "drive/career/Errands.h"
#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace Drive {

namespace {

constexpr float LOOKING_ROUND = 1.0f; ///< Seconds spent on a new screen before the first tap.

} // namespace

void Career::PlayTutorials()
{
    _driver.Launch();
    AwaitScene("Tutorial");
    Autoplay(_driver);
    LeaveBattle();
    // The condition does work of its own: each time it is asked, it taps the overlay if it can,
    // then looks whether the save says the tutorial is over.
    const bool isThrough = _driver.WaitUntil([this] {
        _hand.TryTap("TutorialOverlay");
        return SaveStore::Load("TutorialUICompleted", false);
    });
    if (!isThrough) {
        throw StepFailure("the menu's tutorial does not end" + Screen::Describe());
    }
    // Its last hint leaves no way but into a battle.
    ComeBack(0.0);
}

bool Career::PlayBattle()
{
    _hand.Tap("BattleTab");
    _hand.Tap("Play");
    AwaitScene("Arena");
    Autoplay(_driver);
    // This has to be read before LeaveBattle, which taps the results away.
    const bool isWon = Screen::Shows("VICTORY!");
    LeaveBattle();
    return isWon;
}

MenuVisit Career::RunErrands()
{
    MenuVisit visit;
    visit.Claimed = ClaimEverything(_hand);
    visit.Crates = OpenCrates(_hand);
    visit.Perks = BuyPerks(_hand);
    Outfit(visit);
    // The coin crate comes last, after perks and levels have had their turn at the coins. What it
    // held calls for a second outfitting, whose counts are added to the first.
    if (const int crates = BuyCrateWithSpareCoins(_hand); crates > 0) {
        visit.Crates += crates;
        Outfit(visit);
    }
    return visit;
}

void Career::ComeBack(double seconds)
{
    _driver.Relaunch(seconds);
    AwaitScene("MainMenu");
}

void Career::AwaitScene(std::string_view name)
{
    // A prefix is enough, so "Arena" is met by a scene called Arena2 as well.
    if (!_driver.WaitUntil([name] { return Scenes::ActiveName().starts_with(name); })) {
        throw StepFailure(Format("the scene {} does not come{}", name, Screen::Describe()));
    }
    _driver.Wait(LOOKING_ROUND);
}

void Career::LeaveBattle()
{
    _driver.Wait(LOOKING_ROUND);
    _hand.Tap("Continue");
    AwaitScene("MainMenu");
}

void Career::Outfit(MenuVisit& visit)
{
    visit.Forged += ForgeItems(_hand);
    visit.Equipped += WearBestItems(_hand);
    visit.ItemLevels += LevelWornItems(_hand);
}

} // namespace Drive
