/*
 * Drives a TutorialController frame by frame and checks which steps are shown, what is saved and
 * what reaches the analytics. Begin builds one child object per step, lets a test adjust the steps
 * or add objectives before anything wakes, and then runs two frames. From there a test moves on
 * through Advance or by meeting an objective, and reads the outcome through Shown, Reported and
 * the SaveStore. Fighters come from the CombatTest base, and two of the timing tests stop scaled
 * time to show that the delays run on real time.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/RigConstraints.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Time.h"
#include "game/battle/loot/RewardSpawner.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/menus/analytics/AnalyticsInit.h"
#include "game/menus/tutorial/BattleObjectives.h"
#include "game/menus/tutorial/OpponentHelpers.h"
#include "game/menus/tutorial/TutorialAIController.h"
#include "game/menus/tutorial/TutorialController.h"
#include "game/menus/tutorial/TutorialSequence.h"
#include "game/progression/tokens/PlayerTokenHolderController.h"
#include "game/progression/tokens/UpgradeToken.h"
#include "game/support/CombatTest.h"
#include "support/FakeServices.h"

using namespace Engine;
using namespace Game;

namespace {

/// A tutorial whose step n is called 10 n by the analytics, and shows and hides an object of its own.
class TutorialRules : public Testing::CombatTest {
protected:
    /// `author` runs before the tutorial wakes. It then starts, and shows its first step.
    void Begin(int stepCount, const std::function<void()>& author = {})
    {
        Build("Tutorial", [&](SceneObject& root) {
            Tutorial = root.Add<TutorialController>();
            for (int i = 0; i < stepCount; ++i) {
                SceneObject& object = root.AddChild("Step");
                object.SetActive(false);
                TutorialStep& step = Tutorial->Steps.emplace_back();
                step.EventIndex = 10 * i;
                // One object serves both lists, so a step shows it on starting and hides it on
                // ending. Tests that need a delay edit entry 0 of these lists.
                step.ObjectsToActivate = step.ObjectsToDeactivateWhenDone = {{.ObjectToActivate = object}};
            }
            if (author) {
                author();
            }
        });
        Step(2);
    }

    // Relies on Begin adding one child per step, in order and with no others, so that the child
    // index equals the step number.
    SceneObject& ObjectOf(int step) const { return Tutorial->GetTransform().Child(step).GetObject(); }

    /// A digit for each step that is shown.
    std::string Shown() const
    {
        std::string shown;
        for (int step = 0; step < Tutorial->GetTransform().ChildCount(); ++step) {
            shown += ObjectOf(step).IsActiveInHierarchy() ? std::to_string(step) : "";
        }
        return shown;
    }

    // Takes the number after the first colon of each event, in order of arrival. With no colon,
    // find gives npos, npos + 1 wraps to 0 and the whole text is parsed; std::stoi throws if no
    // number is there.
    std::vector<int> Reported() const
    {
        std::vector<int> steps;
        for (const std::string& event : Service.Events) {
            steps.push_back(std::stoi(event.substr(event.find(':') + 1)));
        }
        return steps;
    }

    // Ends the current step whether or not its objective is met, then runs a frame so that the
    // change can be seen.
    void Advance()
    {
        Tutorial->MoveToNextStep();
        Step();
    }

    // Installed while the fixture is constructed, before Begin can wake a tutorial, so events from
    // the very first step are caught.
    Testing::FakeAnalytics& Service = Analytics::Install<Testing::FakeAnalytics>();
    Ref<TutorialController> Tutorial;
};

TEST_F(TutorialRules, IsCompletedAsItsLastStepStartsAndReportsEachStepItLeaves)
{
    Begin(3);
    EXPECT_EQ(Shown(), "0");
    EXPECT_TRUE(SaveStore::Load("ComingFromBattle", false));
    Advance();
    EXPECT_EQ(Shown(), "1");
    EXPECT_FALSE(SaveStore::Exists("TutorialBasicCompleted"));
    Advance();
    EXPECT_EQ(Shown(), "2");
    EXPECT_TRUE(SaveStore::Load("TutorialBasicCompleted", false));
    EXPECT_EQ(AnalyticsInit::CurrentTutorialStep(), -1);
    // The first of these calls leaves step 2, the last one, and the second has no step left to
    // leave. The report therefore ends at 20 with no repeat.
    Advance();
    Advance();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Reported(), (std::vector{0, 10, 20}));
}

TEST_F(TutorialRules, PassesOverSavedStepsAndStillReportsThem)
{
    SaveStore::Save("Step0", true);
    SaveStore::Save("Step1", true);
    Begin(5, [this] {
        // Step 2 can be saved but has no record yet, so the tutorial opens there. Steps 0 and 1
        // are passed over, which still reports 0 and 10, and leaving step 2 writes its key.
        for (int i = 0; i < 3; ++i) {
            Tutorial->Steps[i].CanSave = true;
            Tutorial->Steps[i].SaveKey = Format("Step{}", i);
        }
    });
    EXPECT_EQ(Shown(), "2");
    EXPECT_EQ(Reported(), (std::vector{0, 10}));
    Advance();
    EXPECT_TRUE(SaveStore::Load("Step2", false));
}

TEST_F(TutorialRules, DoesNotRunAgainOnceCompleted)
{
    SaveStore::Save("TutorialBasicCompleted", true);
    Begin(3);
    EXPECT_FALSE(Tutorial->GetObject().IsActiveSelf());
    EXPECT_FALSE(ObjectOf(0).IsActiveSelf());
    // Opening a tutorial normally sets this flag, as the first test shows, so its absence proves
    // that the start was skipped and not merely hidden.
    EXPECT_FALSE(SaveStore::Exists("ComingFromBattle"));
}

TEST_F(TutorialRules, TimesItsObjectsFromTheStartOfTheStepOnRealTime)
{
    Time::SetScale(0.0f);
    Begin(3, [this] {
        Tutorial->Steps[0].ObjectsToActivate[0].ActivateDelay = 3.0f;
        Tutorial->Steps[1].ObjectsToActivate[0].AutoCloseAfterSec = 4.0f;
        // This entry has no object and only adds a delay. Step 2's own object has none, yet it has
        // to wait the full 2 seconds: still shown after 1.5, gone after 2.5.
        Tutorial->Steps[2].ObjectsToDeactivateWhenDone.push_back({.ObjectToActivate = {}, .DeactivateDelay = 2.0f});
    });
    Advance();
    // At 3.5 seconds the 3 second delay of step 0 has run out, but that step is over, so its
    // object must stay hidden. Step 1 closes its own object at 4 seconds, between this check and
    // the next.
    RunFor(3.5f);
    EXPECT_EQ(Shown(), "1") << "the first step ended before its object was due";
    RunFor(1.0f);
    EXPECT_EQ(Shown(), "");
    Advance();
    Advance();
    RunFor(1.5f);
    EXPECT_EQ(Shown(), "2") << "the longest delay holds for all";
    RunFor(1.0f);
    EXPECT_EQ(Shown(), "");
}

TEST_F(TutorialRules, AForcedFinishShutsDownAnyTutorialButTheBasicOne)
{
    // The name forms the save key: "TutorialUI" gives "TutorialUICompleted", where the other tests
    // find "TutorialBasicCompleted" under the default name.
    Begin(4, [this] { Tutorial->TutorialName = "TutorialUI"; });
    Tutorial->ForceFinishTutorial();
    EXPECT_FALSE(Tutorial->GetObject().IsActiveSelf());
    EXPECT_TRUE(SaveStore::Load("TutorialUICompleted", false));
}

TEST_F(TutorialRules, NumbersItsObjects)
{
    Begin(2);
    Tutorial->FixNames();
    // The number and dash replace the first three characters, so "Tutorial" becomes "01-orial" and
    // "Step" keeps only its "p". The root is numbered before its children, which makes child 1 the
    // third object.
    EXPECT_EQ(Tutorial->GetObject().Name, "01-orial");
    EXPECT_EQ(ObjectOf(1).Name, "03-p");
}

TEST_F(TutorialRules, AnObjectiveMovesOnOnlyOnceAndOnlyWhileItIsShown)
{
    ActorHealth& player = AddPlayer();
    Settle();
    Begin(5, [&] {
        ObjectOf(0).Add<TutorialGather>().TargetHolder = player.BattleStats->GetStatHolder(DamageStat);
        ObjectOf(1).Add<TutorialSequence>().Duration = 1.0f;
    });
    // Both level-ups happen before a frame runs, and either would meet the objective. Only one
    // move may follow, so step 1 is shown and not step 2.
    LevelUp(player, DamageStat);
    LevelUp(player, DamageStat);
    Step();
    EXPECT_EQ(Shown(), "1");
    // Leaves step 1 before its one second sequence is over. If the sequence still finished while
    // hidden, it would push the tutorial on to step 3 during the next two seconds.
    Advance();
    RunFor(2.0f);
    EXPECT_EQ(Shown(), "2") << "the sequence was cut short";
}

TEST_F(TutorialRules, CollectingWaitsForASpawnerButNotForDropsThatNeverCame)
{
    Begin(3, [this] { ObjectOf(0).Add<TutorialCollectRewards>(); });
    Step(5);
    EXPECT_EQ(Shown(), "0");
    // The new spawner has dropped nothing, so there is nothing to collect and the step ends.
    // Without a spawner the objective kept waiting.
    ObjectOf(0).GetComponent<TutorialCollectRewards>()->RewardSpawner = Make<RewardSpawner>();
    Step(2);
    EXPECT_EQ(Shown(), "1");
}

TEST_F(TutorialRules, TheOpponentJumpsAtEitherHealthHoldsItsFireAndHandsItsHealthToTheBot)
{
    ActorHealth& player = AddPlayer({0, 0, -30});
    // The objectives must exist before the opponent is added, because its script looks them up on
    // steps 0 and 1.
    Begin(4, [this] {
        ObjectOf(0).Add<TutorialAttackToTarget>();
        ObjectOf(1).Add<TutorialAttackToTarget>();
        ObjectOf(3).Add<TutorialKillTheTarget>();
    });
    AttackSpeed = 1.0f;
    const Ref<ActorHealth> opponent = AddBot({}, [&](ActorHealth& health) {
        auto& script = health.GetObject().Add<TutorialAIController>();
        script.TargetHealth = player;
        script.MyHealth = health;
        script.FirstJumpPosition = SceneObject::Create("Spots").AddChild("First", {13, 0, 0}).GetTransform();
        script.SecondJumpPosition = SceneObject::Create("Spots").AddChild("Second", {13, 0, 13}).GetTransform();
        script.FirstAttackTutorial = ObjectOf(0).GetComponent<TutorialAttackToTarget>();
        script.SecondAttackTutorial = ObjectOf(1).GetComponent<TutorialAttackToTarget>();
        script.AnimatorController = Part<Animator>(health);
        script.MainRig = Part<Rig>(health);
        script.AIBotPrefab = FighterTemplate("Bot", [](ActorHealth& bot) { bot.GetHpFromStat = false; });
    });
    Settle();
    // A plain reference into the opponent, so it may be read only until the second jump destroys
    // that fighter. The rate is noted now, before a jump brings it down to zero.
    const FireProcess& weapon = Part<FireProcess>(*opponent);
    const float fireRate = weapon.GetFireRate();

    // A loss of 19 is just short of the threshold and one more point reaches it, which ends step 0
    // and starts the first jump.
    player.TakeDamage(19, nullptr);
    Step(2);
    EXPECT_EQ(Shown(), "0");
    player.TakeDamage(1, nullptr);
    RunFor(1.0f);
    EXPECT_EQ(Shown(), "1");
    // One second in, the opponent is halfway to the spot at X = 13 and must not fire. A second
    // later its former rate is back.
    EXPECT_NEAR(opponent->GetTransform().Position().X, 6.5f, 0.5f);
    EXPECT_EQ(weapon.GetFireRate(), 0.0f);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(weapon.GetFireRate(), fireRate);
    EXPECT_EQ(Shown(), "1");

    opponent->SetMaxHealth(400, false);
    // 400 - 250 leaves 150, low enough for the second jump. The bot that replaces the opponent
    // must take over both the 150 and the maximum of 400, and stand at the second spot, Z = 13.
    opponent->TakeDamage(250, nullptr);
    RunFor(2.5f);
    EXPECT_EQ(Shown(), "2");
    // The Ref turns false once the fighter it points to is destroyed.
    EXPECT_FALSE(opponent);
    const ActorHealth& bot = *ObjectOf(3).GetComponent<TutorialKillTheTarget>()->TargetHealth;
    EXPECT_EQ(bot.CurrentHealth(), 150);
    EXPECT_EQ(bot.GetMaxHealth(), 400);
    EXPECT_NEAR(bot.GetTransform().Position().Z, 13, 0.1f);
}

TEST_F(TutorialRules, AHitBuysAMomentOfSafety)
{
    ActorHealth& player =
        AddPlayer({}, [](ActorHealth& health) { health.GetObject().Add<DamageReduceHelper>().HealthCore = health; });
    Settle();
    RunFor(1.0f);
    // The hits fall 0.6 seconds apart. The second is absorbed and the third, 1.2 seconds after the
    // first, counts again. It comes only 0.6 seconds after the absorbed one, so an absorbed hit
    // does not renew the protection.
    for (const float expected : {90.0f, 90.0f, 80.0f}) {
        player.TakeDamage(10, nullptr);
        EXPECT_EQ(player.CurrentHealth(), expected);
        RunFor(0.6f);
    }
}

TEST_F(TutorialRules, ADeathPaysOnceAndShowsTheStepBeforeTheLast)
{
    Begin(4);
    ActorHealth& bot = AddBot({}, [](ActorHealth& health) {
        auto& pay = health.GetObject().Add<PayRewardOnDeath>();
        pay.HealthController = health;
        pay.CoinReward = 3;
        pay.TokenReward = 2;
        pay.Token = &TokenFor(EquipmentType::Weapon);
        pay.EquipmentRewards = {&Definition(2)};
    });
    Settle();
    Kill(bot);
    // Hits a bot that is already dead; a second payment would double the coins, tokens and items
    // below.
    bot.TakeDamage(1, nullptr);
    Step();
    // A CoinReward of 3 pays 300 coins, a hundred for each unit, while the 2 tokens are paid as
    // they are.
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(Tokens(EquipmentType::Weapon).CurrentAmount(), 2);
    EXPECT_EQ(Inventory().Inventory.size(), 1u);
    // With four steps the one before the last has index 2. The tutorial counts as completed here,
    // although step 3 has not started.
    EXPECT_EQ(Shown(), "2");
    EXPECT_TRUE(SaveStore::Load("TutorialBasicCompleted", false));
}

TEST_F(TutorialRules, AnEarlyAutoCloseLeavesALateObjectShown)
{
    Begin(2, [this] {
        // Both times count from the start of the step: the close at 2 seconds finds nothing shown,
        // and the object appears at 3. Had the close counted from the appearance, it would fall at
        // 5 seconds and fail the last check, made at 6.5.
        Tutorial->Steps[0].ObjectsToActivate[0].ActivateDelay = 3.0f;
        Tutorial->Steps[0].ObjectsToActivate[0].AutoCloseAfterSec = 2.0f;
    });
    RunFor(2.5f);
    EXPECT_EQ(Shown(), "");
    RunFor(1.0f);
    EXPECT_EQ(Shown(), "0");
    RunFor(3.0f);
    EXPECT_EQ(Shown(), "0");
}

TEST_F(TutorialRules, ASequenceRunsOnRealTime)
{
    Time::SetScale(0.0f);
    int finished = 0;
    Begin(3, [&] {
        auto& sequence = ObjectOf(0).Add<TutorialSequence>();
        sequence.Duration = 3.0f;
        sequence.OnFinish.Connect(sequence, [&] { ++finished; });
    });
    // The checks at 2.8 and 3.2 seconds enclose the 3 second duration, with scaled time standing
    // still throughout.
    RunFor(2.8f);
    EXPECT_EQ(Shown(), "0");
    RunFor(0.4f);
    EXPECT_EQ(Shown(), "1");
    EXPECT_EQ(finished, 1);
}

} // namespace
