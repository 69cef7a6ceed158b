/*
 * Plays the tutorial from a new player's first start to the first real battle, and checks that it
 * can be finished whatever happens on the way. FollowHints is the engine of it: it obeys the hints
 * until a chosen one shows, where a test then interferes by moving, hurting, healing or
 * relaunching. Most tests end in ExpectReadyForBattle, which follows the remaining hints and
 * checks the coins, weapon and completion flags. Lessons are compared by their order, so a test
 * can move forward only.
 */
#include "content/GameTest.h"
#include "content/battle/BattleShared.h"
#include "content/tutorial/Tutorials.h"
#include "drive/Screen.h"
#include "drive/autoplay/Autoplay.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiQueries.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/menus/tutorial/OpponentHelpers.h"
#include "game/menus/tutorial/TutorialAIController.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "torvelin/currency/BalanceManager.h"
#include "torvelin/values/ReferenceValues.h"

#include <algorithm>
#include <fstream>
#include <numeric>

using namespace Engine;
using namespace Content;
using namespace Game;

namespace {

/// A stranger's first start.
class NewPlayer : public Testing::GameTest {
protected:
    NewPlayer()
    {
        // Has to come before the first Play, which starts the game. The check after it is an
        // EXPECT because GoogleTest's ASSERT macros cannot be used in a constructor.
        Player.PresetTutorials(false);
        EXPECT_TRUE(Play("wait-scene Tutorial"));
    }

    static bool IsIn(SceneIndex scene) { return Scenes::ActiveIndex() == BuildIndex(scene); }
    static const std::string& TextOf(Lesson lesson) { return Tutorials().Hints.at(lesson).Text; }
    static ActorHealth& Health()
    {
        // Looked up on each call, so the tests can go on using it after the scene has been loaded
        // again.
        return *BattleValues().PlayerTransform->Value()->GetObject().GetComponent<ActorHealth>();
    }

    /// Taps whatever leads on: the light spot, or Play once there is no tutorial.
    void TapOn()
    {
        const std::vector<std::string> buttons = Drive::Screen::Buttons();
        // The order is the priority: the light spot wins over the buttons beneath it, and Play
        // comes last. If none of them is on the screen nothing is tapped, and the caller tries
        // again on its next move.
        for (const char* name : {"TutorialOverlay", "Continue", "Play"}) {
            if (std::ranges::count(buttons, name) > 0) {
                return Player.Tap(Drive::Screen::Locate(name));
            }
        }
    }

    /// Does as it is told until that hint shows or, without one, until the first real battle.
    void FollowHints(std::optional<Lesson> until = {})
    {
        constexpr int MOST_MOVES = 100;
        // The limit turns a tutorial that is stuck into a failure that describes the screen,
        // instead of an endless loop.
        for (int move = 0; move < MOST_MOVES; ++move) {
            Player.Wait(0.25f);
            // Without a lesson to wait for, the goal is the arena scene itself and not a text.
            if (until ? Drive::Screen::Shows(TextOf(*until)) : IsIn(SceneIndex::Arena1)) {
                return;
            }
            // Outside the tutorial scene there are only menus to tap through, and the Continue
            // button needs a tap even inside it.
            if (!IsIn(SceneIndex::Tutorial) || Drive::Screen::Shows("Continue")) {
                TapOn();
            } else if (until && *until <= Lesson::Loot) {
                // Up to Loot the hint comes in the middle of the fight, so the autoplay is told to
                // stop as soon as it shows. An ordinary round of autoplay could run past it.
                return Drive::AutoplayUntil(Player, TextOf(*until));
            } else {
                Drive::Autoplay(Player);
            }
        }
        throw Drive::StepFailure("the hints lead nowhere. " + Drive::Screen::Describe());
    }

    /// Paid 4,000 coins and at most 300 in drops, once, the player has spent 200 on the weapon.
    void ExpectReadyForBattle()
    {
        FollowHints();
        const EquipmentList& items = PlayerEquipmentInventory::Instance()->Inventory;
        ASSERT_EQ(items.size(), 1u);
        EXPECT_TRUE(items.front()->IsEquipped);
        EXPECT_EQ(items.front()->Level(), 2);
        // 4,000 paid less 200 spent leaves 3,800, and up to 300 from drops makes 4,100 at most. A
        // second payment would go far beyond that.
        EXPECT_GE(Torvelin::BalanceManager::CurrentCoinBalance(), 3800);
        EXPECT_LE(Torvelin::BalanceManager::CurrentCoinBalance(), 4100);
        EXPECT_TRUE(SaveStore::Load("TutorialBasicCompleted", false));
        EXPECT_TRUE(SaveStore::Load("TutorialUICompleted", false));
    }
};

TEST_F(NewPlayer, HasEveryStepReportedInOrder)
{
    ExpectReadyForBattle();
    // The file is opened while the game still runs but read after Quit, so lines written on the
    // way out are included.
    std::ifstream file(SaveStore::Folder() + "/.services/analytics.jsonl");
    Player.Quit();
    std::vector<int> reported;
    for (std::string line; std::getline(file, line);) {
        const std::string_view start = R"({"name":"tutorial_step","fields":{"tutorial_step":)";
        if (line.starts_with(start)) {
            // The number follows the prefix directly, and stoi stops at the first character that
            // is not a digit.
            reported.push_back(std::stoi(line.substr(start.size())));
        }
    }
    std::vector<int> everyStep(EnumValues<Lesson>().size());
    // Steps are reported from 1 and not 0, one for each lesson. Comparing whole lists catches a
    // missing, repeated or misplaced step alike.
    std::iota(everyStep.begin(), everyStep.end(), 1);
    EXPECT_EQ(reported, everyStep);
}

TEST_F(NewPlayer, WhoStandsWhereThingsAppearIsNotTrapped)
{
    const TutorialSpots& spots = Tutorials().Spots;
    // Puts the player on the very spot where the next thing is to appear, then waits for the text
    // that shows the tutorial has moved on.
    const auto standAt = [this](Vector3 spot, const std::string& untilText) {
        Health().GetTransform().SetPosition(spot);
        EXPECT_TRUE(Play("wait-text " + untilText));
    };
    FollowHints(Lesson::Levels);
    standAt(spots.Rival, Tutorials().InRangeText);
    standAt(spots.Elixir.front(), TextOf(Lesson::GatherElixir));
    Player.Wait(3.0f);
    ExpectReadyForBattle();
}

TEST_F(NewPlayer, SeesTheRivalShieldedExactlyWhileHeCannotBeHurt)
{
    FollowHints(Lesson::RivalArrives);
    const ActorHealth& rival = *Find<TutorialAIController>().MyHealth;
    // Listed in the order of play, since FollowHints cannot go back to an earlier lesson. The rule
    // and the picture are checked side by side, as either could change without the other.
    for (const auto& [lesson, isShielded] : {std::pair{Lesson::RivalArrives, true},
                                             {Lesson::FirstAttack, false},
                                             {Lesson::GatherElixir, true},
                                             {Lesson::SecondAttack, false}}) {
        FollowHints(lesson);
        EXPECT_EQ(rival.Immortal, isShielded) << EnumName(lesson);
        EXPECT_EQ(Find("ShieldBubble").IsActiveInHierarchy(), isShielded) << EnumName(lesson);
    }
}

TEST_F(NewPlayer, SeesTheArrowOverTheRivalWhereverHeStands)
{
    FollowHints(Lesson::FirstAttack);
    Transform& rival = Find<TutorialAIController>().MyHealth->GetTransform();
    const Transform& arrow = Find("LessonFirstAttack").FindChild("MarkerArrow")->GetTransform();
    const Camera& camera = *Camera::Main();
    // Screen y grows upwards, so the smallest y is the lower edge of the HUD, and the arrow has to
    // stay under it.
    const float ceiling = UiQueries::VisibleRect(Find<UiBlock>("Resources")).Min.Y;
    // The camera's forward direction laid flat on the ground: moving the rival along it carries
    // him up the screen.
    const Vector3 upTheScreen = camera.GetTransform().Forward().Flat().Normalized();
    // From where he stands to where his head and then his feet are under the HUD.
    for (const float away : {0.0f, 3.0f, 6.0f}) {
        rival.SetPosition(Tutorials().Spots.Rival + upTheScreen * away);
        Player.Wait(0.1f);
        // Both ends are checked, the arrow's origin and a point one unit along its own up, because
        // the arrow may be turned.
        for (const Vector3 end : {arrow.Position(), arrow.Position() + arrow.Rotation() * Vector3::Up()}) {
            EXPECT_LT(camera.WorldToScreenPoint(end).Y, ceiling) << away;
        }
    }
}

TEST_F(NewPlayer, WhoIsUnhurtIsNotSentForAHealthPack)
{
    FollowHints(Lesson::Heal);
    // Full health without touching the pack. The behaviour tree is still off at that moment, and
    // must be on once the duel's hint shows.
    Health().ResetHealth();
    EXPECT_FALSE(Find<BehaviourTree>().IsEnabled());
    Player.Wait(1.0f);
    EXPECT_TRUE(Drive::Screen::Shows(TextOf(Lesson::Duel)));
    EXPECT_TRUE(Find<BehaviourTree>().IsEnabled());
}

TEST_F(NewPlayer, WhoOnlyStandsThereIsSoughtOutAndWinsTheDuel)
{
    FollowHints(Lesson::Duel);
    // The player is given no input at all; the hint for the loot appears only once the duel is
    // won.
    EXPECT_TRUE(Player.WaitUntil([] { return Drive::Screen::Shows(TextOf(Lesson::Loot)); }, 30.0f));
}

TEST_F(NewPlayer, WhoTapsAtRandomStillGetsThrough)
{
    // Random taps first in the fight and then in the menu, each followed by obeying the hints, so
    // neither part may be left in a state that leads nowhere.
    ASSERT_TRUE(Play("monkey 40"));
    FollowHints(Lesson::MenuWelcome);
    ASSERT_TRUE(Play("monkey 5"));
    ExpectReadyForBattle();
}

TEST_F(NewPlayer, WhoseWeaponIsMissingIsOnlyShownToPlay)
{
    // Marks the fight as done without playing it, so the menu part starts for a player who never
    // got the weapon.
    SaveStore::Save("TutorialBasicCompleted", true);
    Player.Relaunch(1);
    FollowHints();
    EXPECT_TRUE(SaveStore::Load("TutorialUICompleted", false));
}

/// The same, with something going wrong at one step.
class NewPlayerAtStep : public NewPlayer, public testing::WithParamInterface<Lesson> {};
// Three empty classes, because GoogleTest ties a parameter list to a suite, and each mishap is
// tried at different lessons.
class QuittingPlayer : public NewPlayerAtStep {};
class HastyPlayer : public NewPlayerAtStep {};
class FallingPlayer : public NewPlayerAtStep {};

// Names the tests by lesson instead of by number.
std::string NameOf(const testing::TestParamInfo<Lesson>& step) { return std::string(EnumName(step.param)); }

TEST_P(QuittingPlayer, FinishesAfterANewStartAndIsPaidOnce)
{
    FollowHints(GetParam());
    // Done at every lesson in turn, so the progress saved up to any of them has to be enough to
    // finish, with the coins neither lost nor paid again.
    Player.Relaunch(60);
    ExpectReadyForBattle();
}
INSTANTIATE_TEST_SUITE_P(Tutorials, QuittingPlayer, testing::ValuesIn(EnumValues<Lesson>()), NameOf);

TEST_P(FallingPlayer, TriesAgainUnlessTheRivalFellFirstAndIsPaidOnce)
{
    FollowHints(GetParam());
    // Immortality is lifted first, so that the blow kills at any of the lessons. There is no
    // attacker, hence the null.
    Health().SetImmortal(false);
    Health().TakeDamage(Health().CurrentHealth(), nullptr);
    // At Loot the rival has already fallen, so the fight counts as won and the menu comes next. At
    // the earlier lessons it starts over from Welcome.
    const Lesson next = GetParam() == Lesson::Loot ? Lesson::MenuWelcome : Lesson::Welcome;
    ASSERT_TRUE(Play("wait-text " + TextOf(next)));
    ExpectReadyForBattle();
}
INSTANTIATE_TEST_SUITE_P(Tutorials, FallingPlayer,
                         testing::Values(Lesson::GatherElixir, Lesson::Heal, Lesson::Duel, Lesson::Loot), NameOf);

TEST_P(HastyPlayer, FinishesAfterStrikingTheRivalDown)
{
    FollowHints(GetParam());
    // The rival is found through the component that pays for his death. His immortality is left as
    // it is, so at GatherElixir the blow meets his shield, and the tutorial must still go on.
    ActorHealth& rival = *Find<PayRewardOnDeath>().HealthController;
    rival.TakeDamage(rival.CurrentHealth(), Health());
    ExpectReadyForBattle();
}
INSTANTIATE_TEST_SUITE_P(Tutorials, HastyPlayer,
                         testing::Values(Lesson::FirstAttack, Lesson::GatherElixir, Lesson::SecondAttack, Lesson::Heal),
                         NameOf);

} // namespace
