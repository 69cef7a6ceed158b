/*
 * Interrupts a battle at chosen moments by a pause, a lost focus or a relaunch, and checks that
 * its XP and level reward are paid once if it was decided and not at all otherwise. SetUp leaves
 * the player one kill short of level 2, so a payment shows as a level. The helpers keep Kills and
 * IsDecided in step with what they do to the battle, and ExpectXpPaidOnce works out the expected
 * level, XP and coins from those two.
 */
#include "content/GameTest.h"
#include "content/progression/Progression.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/kills/KillInfoCollector.h"
#include "game/battle/movement/IMovableActor.h"
#include "game/battle/movement/JumpPads.h"
#include "game/battle/projectiles/ProjectileObjectBase.h"
#include "game/progression/xp/BattleXpController.h"
#include "game/progression/xp/PlayerXpController.h"
#include "torvelin/currency/BalanceManager.h"

namespace {

using namespace Content;
using namespace Engine;
using namespace Game;

// Win relies on this being no less than the number of living rivals, and the Duel moment on it
// being exact, as it kills one fewer.
constexpr int RIVAL_COUNT = 7;

/// A battle of a player whom the first kill takes to level 2.
class InterruptedBattleTest : public Testing::GameTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Play("wait-scene MainMenu"));
        PlayerXpController& xp = *PlayerXpController::Instance();
        // With a target of 100 and 10 XP a kill, this adds 90 and the first kill fills the level
        // exactly.
        xp.AddXp(xp.GetTargetXpOnThisLevel() - BattleXpController::XP_PER_KILL);
        EnterScene(SceneIndex::Arena1);
        Hero = Find<ActorHealth>("Player");
    }

    void Begin() { ASSERT_TRUE(Play("wait-text FIGHT!")); }

    /// As shots do it: the damage, then the report.
    void Kill(int count)
    {
        // The count drops only for a living rival, as the checks before it stop the condition
        // early. Asking for more than are left kills those there are: after six kills in Duel, Win
        // asks for seven and gets one, and Kills ends at 7.
        for (const Ref<ActorHealth>& fighter : SceneObject::FindAll<ActorHealth>()) {
            if (fighter != Hero && !fighter->IsDead() && count-- > 0) {
                fighter->TakeDamage(fighter->MaxHealth, Hero);
                KillInfoCollector::CollectKillInfo(*Hero, *fighter, nullptr);
                ++Kills;
            }
        }
    }

    void Lose()
    {
        // Without a kill, a lost battle would have no XP by which to see whether it was paid.
        Kill(1);
        Hero->TakeDamage(Hero->MaxHealth, nullptr);
        IsDecided = true;
    }

    void Win()
    {
        Kill(RIVAL_COUNT);
        IsDecided = true;
    }

    /// In the menu: the level is offered once if the battle gave it, and never again.
    void ExpectXpPaidOnce()
    {
        ASSERT_TRUE(Play("wait-scene MainMenu\n wait 1"));
        // An undecided battle pays nothing, whatever was killed in it, so the level stays at 1.
        ASSERT_EQ(Progression().CurrentLevel->Value(), IsDecided ? 2 : 1);
        if (IsDecided) {
            // The first kill is used up by the level. A battle with seven kills leaves six kills'
            // worth, a lost one with a single kill leaves 0.
            EXPECT_EQ(Progression().CurrentXp->Value(), (Kills - 1) * BattleXpController::XP_PER_KILL);
            const int coins = Coins();
            ASSERT_TRUE(Play("expect Level up!\n tap ClaimLevelUp\n wait 1"));
            EXPECT_EQ(Coins() - coins, 12000);
        }
        // Taken anew after the claim, so that the relaunch must add nothing to it.
        const int coins = Coins();
        EXPECT_TRUE(Play("expect-not Level up!\n relaunch 1\n wait-scene MainMenu\n wait 1\n expect-not Level up!"));
        EXPECT_EQ(Coins(), coins);
    }

    static int Coins() { return Torvelin::BalanceManager::CurrentCoinBalance(); }

    Ref<ActorHealth> Hero;
    int Kills = 0;
    bool IsDecided = false;
};

TEST_F(InterruptedBattleTest, TheLoadingSceneCanBePausedOrLeft)
{
    EXPECT_TRUE(Play("enter-scene BattleLoading\n wait 1\n pause 600\n unfocus\n wait-scene Arena"));
    EXPECT_TRUE(Play("enter-scene BattleLoading\n wait 2.98\n relaunch 1\n wait 5\n expect-not Get ready!"));
    // IsDecided is still false here, so this expects level 1 and no offer.
    ExpectXpPaidOnce();
}

// The order counts: SetUp waits for the fight to begin for whatever stands after Countdown.
enum class Moment { FirstFrame, Countdown, MidShot, MidJump, Duel, JustLost, Buried, JustWon, WinScreen };
ENGINE_ENUM_NAMES(Moment, FirstFrame, Countdown, MidShot, MidJump, Duel, JustLost, Buried, JustWon, WinScreen)

class EachMomentTest : public InterruptedBattleTest, public ::testing::WithParamInterface<Moment> {
protected:
    void SetUp() override
    {
        InterruptedBattleTest::SetUp();
        const Moment moment = GetParam();
        if (moment > Moment::Countdown) {
            Begin();
        }
        switch (moment) {
        case Moment::FirstFrame:
            break;
        case Moment::Countdown:
            Player.Wait(2.5f);
            break;
        case Moment::MidShot:
            MeetARival();
            break;
        case Moment::MidJump:
            // Standing on the pad is enough to be thrown; a height above 1.5 within a second shows
            // the jump is under way.
            Hero->GetTransform().SetPosition(Find<JumpPad>().GetTransform().Position());
            ASSERT_TRUE(Player.WaitUntil([this] { return Hero->GetTransform().Position().Y > 1.5f; }, 1.0f));
            break;
        case Moment::Duel:
            Kill(RIVAL_COUNT - 1);
            Player.Wait(0.5f);
            break;
        case Moment::JustLost:
            Lose();
            break;
        case Moment::Buried:
            Lose();
            // The reference turns false once the player's object is gone, which the tests after
            // this moment must allow for.
            ASSERT_TRUE(Player.WaitUntil([this] { return !Hero; }, 6.0f));
            break;
        case Moment::JustWon:
            Win();
            break;
        case Moment::WinScreen:
            Win();
            ASSERT_TRUE(Play("wait-text VICTORY!"));
            break;
        }
    }

    void MeetARival()
    {
        auto fighters = SceneObject::FindAll<ActorHealth>();
        std::erase(fighters, Hero);
        // A tenth of the way from the rival to the world's origin: for a rival at (10, 0, 20) the
        // player stands at (9, 0, 18), near enough to draw a shot.
        Hero->GetTransform().SetPosition(fighters.front()->GetTransform().Position() * 0.9f);
        ASSERT_TRUE(Player.WaitUntil([] { return static_cast<bool>(SceneObject::FindAny<ProjectileObjectBase>()); }));
    }

    void PlayOnToTheMenu()
    {
        if (!IsDecided) {
            // Keeps the rivals from deciding the battle during the five seconds, before Win does.
            Hero->SetImmortal(true);
            Player.Wait(5.0f);
            Win();
        }
        ASSERT_TRUE(Play("wait-text Rewards\n wait 3\n tap Continue"));
    }
};

INSTANTIATE_TEST_SUITE_P(Battle, EachMomentTest, ::testing::ValuesIn(EnumValues<Moment>()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_P(EachMomentTest, APauseLosesNothingAndPaysNothingTwice)
{
    Player.Pause(600);
    PlayOnToTheMenu();
    ExpectXpPaidOnce();
}

TEST_P(EachMomentTest, LosingTheFocusLetsGoOfTheStickAndLosesNothing)
{
    // The finger goes down and moves 150 up but is not lifted, so only the lost focus can let go
    // of the stick.
    Player.Touch(PointerEvent::Kind::Down, {100, 150});
    Player.Step();
    Player.Touch(PointerEvent::Kind::Move, {100, 300});
    Player.Step(2);
    Player.Unfocus();
    Player.Step(2);
    // In Buried the player is gone already, and the check for it must come before the component is
    // asked for.
    EXPECT_FALSE(Hero && Hero->GetComponent<IMovableActor>()->IsMoving());
    PlayOnToTheMenu();
    ExpectXpPaidOnce();
}

TEST_P(EachMomentTest, QuittingPaysTheXpOfADecidedBattleOnly)
{
    // Four moments count as decided: JustLost, Buried, JustWon and WinScreen. Duel does not,
    // although six rivals have fallen by then.
    Player.Relaunch(1);
    ExpectXpPaidOnce();
}

} // namespace
