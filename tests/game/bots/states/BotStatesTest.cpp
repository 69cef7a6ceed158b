/*
 * Runs a bot's state machine and the single checks and actions behind it, from wandering to
 * fighting, fleeing and death. Some tests switch the machine on and measure how long a state takes
 * to come; others leave it off and update one action by hand, so nothing else can change the
 * state. The brain carries the targets and the destination between sensors, actions and machine.
 * States lock the machine for a while and several checks have long waits, which explains many of
 * the odd stretches of time.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "game/bots/states/EnemyChecks.h"
#include "game/bots/states/EscapeActions.h"
#include "game/bots/states/RoamingActions.h"
#include "game/bots/states/SafetyChecks.h"
#include "game/support/BotTest.h"
#include "support/TestScenery.h"

using namespace Engine;
using namespace Game;
using enum EnemyStates;
using Testing::Near;

namespace {

class BotStatesTest : public Testing::BotTest {
protected:
    /// Whether one frame of the check takes an idle bot to that state.
    bool Triggers(StateAction& check, EnemyStates state) const
    {
        // Back to idle first, so a state left over from an earlier call cannot pass for a new one.
        ForceState(Idle);
        check.ActionUpdate();
        return BotState() == state;
    }

    /// Switches the machine on in that state, with no lock but the state's own.
    void Begin(EnemyStates state)
    {
        // The bar goes up before the machine comes on, so no change slips in ahead of the forced
        // state, which is not held back by it.
        Machine().SetCanChangeState(false);
        Machine().SetActive(true);
        ForceState(state);
    }

    /// Gives the bot a first sensed enemy as its target, and keeps it from fleeing that one.
    void BeginChase()
    {
        Skills.FleeSkillData = -3;
        Brain->CanAttack = true;
        // Needs an enemy that is already sensed, as taking the first of an empty result is
        // undefined.
        Brain->ChaseTarget = Brain->ActorSensor->GetResult().front();
        Begin(Chase);
    }
};

} // namespace

TEST_F(BotStatesTest, AWanderPointLiesEightToTwelveAwayAndNeverInTheLava)
{
    // Two units from the lava at 22, so many of the points 8 to 12 away would fall into it.
    MoveBot({20, 0, 0});
    WanderAction wander(*Brain);
    for (int i = 0; i < 100; ++i) {
        wander.ActionStart();
        EXPECT_NEAR(Distance(Brain->Destination, {20, 0, 0}), 10.0f, 2.001f);
        EXPECT_FALSE(Brain->IsInLava(Brain->Destination));
    }
}

TEST_F(BotStatesTest, InTheLavaItHeadsInwardsAndWandersAgainThreeSecondsAfterLeavingIt)
{
    MoveBot({24, 0, 0});
    // The bot cannot leave, so the states change by time alone.
    Brain->Pathfinding->MaxSpeed = 0.0f;
    Machine().SetActive(true);
    Step();
    EXPECT_EQ(Brain->Destination, Vector3::Zero());
    EXPECT_NEAR(SecondsUntil(FleeLava), 1.0f, 0.05f);
    // Between 11 and 22 from the centre and, by the next check, on the side across from the bot.
    EXPECT_NEAR(Brain->Destination.Length(), 16.5f, 5.5f);
    EXPECT_LE(Angle(Brain->Destination, {-1, 0, 0}), 40.0f);

    // SecondsUntil gives back its limit when the state does not come, so this says that there is
    // no wandering while in the lava.
    EXPECT_EQ(SecondsUntil(Wander, 5.0f), 5.0f);
    MoveBot({20, 0, 0});
    EXPECT_NEAR(SecondsUntil(Wander), 3.0f, 0.05f);
}

TEST_F(BotStatesTest, ABotThatGetsNowhereTriesARandomMoveAndThenRunsForTheCentre)
{
    // With the agent off and the body kinematic nothing can move the bot, not even its own
    // attempts.
    Brain->Pathfinding->SetEnabled(false);
    Brain->Body->SetKinematic(true);
    Machine().SetActive(true);
    EXPECT_NEAR(SecondsUntil(RandomMove), 1.5f, 0.05f);
    Step();
    EXPECT_NEAR(Distance(Brain->Destination, Brain->GetPosition()), 5.0f, 0.01f);
    EXPECT_NEAR(SecondsUntil(FleeLava), 1.0f, 0.05f);
}

TEST_F(BotStatesTest, ItStandsFacingAResourceUntilThatIsGatheredAndThenFetchesTheItem)
{
    Machine().SetActive(true);
    // Lets the lock of the first wander run out. The bot has strayed by then and is put back.
    RunFor(1.1f);
    MoveBot({});
    ResourceObject& resource = AddResourceObject({8, 0, 0});
    EXPECT_LT(SecondsUntil(GatherResource), 0.1f);
    RunFor(5.0f);
    EXPECT_EQ(BotState(), GatherResource);
    // It stops at 85 percent of its reach of 3, which is 2.55, so that it stands well inside.
    EXPECT_NEAR(Brain->DistanceTo(resource), 0.85f * 3.0f, 0.1f);
    EXPECT_LT(Angle(Brain->GetTransform().Forward(), Vector3(8, 0, 0) - Brain->GetPosition()), 1.0f);

    resource.OnGatherComplete();
    EXPECT_LT(SecondsUntil(Wander), 0.05f);
    RunFor(1.1f);
    ItemObject& item = AddItem({8, 0, 5});
    EXPECT_LT(SecondsUntil(GatherItem), 0.1f);
    RunFor(4.0f);
    EXPECT_LT(Brain->DistanceTo(item), 0.3f);
    item.GetObject().SetActive(false);
    EXPECT_LT(SecondsUntil(Wander), 0.05f);
}

TEST_F(BotStatesTest, AResourceChosenDuringTheWanderLockIsKeptUntilItIsOutOfSight)
{
    ResourceObject& first = AddResourceObject({2, 0, 0});
    ResourceObject& second = AddResourceObject({4, 0, 0});
    Scan();
    Machine().SetActive(true);
    // The wait outlasts the lock and the state still has not come. The resource was chosen while
    // the change was refused, and a choice that stays the same does not ask again.
    EXPECT_EQ(SecondsUntil(GatherResource, 1.2f), 1.2f);
    EXPECT_EQ(Brain->TargetResource, &first);
    // Lifted out of the sensor's box, which forces a new choice and with it a new request.
    first.GetTransform().SetPosition({0, 20, 0});
    EXPECT_LT(SecondsUntil(GatherResource), 0.1f);
    EXPECT_EQ(Brain->TargetResource, &second);
}

TEST_F(BotStatesTest, ABadlyHurtBotGoesForTheNearestPackUntilItIsWhole)
{
    HealthCollectible& pack = AddHealthPack({5, 0, 0});
    AddHealthPack({0, 0, 9});
    Brain->TargetResource = AddResourceObject({0, 0, 1});
    Begin(GatherResource);
    RunFor(1.1f);
    Brain->Health->SetCurrentHealth(15.0f);
    EXPECT_LT(SecondsUntil(GatherHP), 0.05f);
    RunFor(3.0f);
    EXPECT_LT(Brain->DistanceTo(pack), 0.3f);
    Brain->Health->Heal(100.0f);
    EXPECT_LT(SecondsUntil(Wander), 0.05f);
}

TEST_F(BotStatesTest, ItFleesOnlyWhenTheFarthestSensedEnemyIsClose)
{
    // Stays at 2 throughout. A near enemy alone does not make the bot flee while the farthest is
    // beyond the limit.
    AddEnemy({2, 0, 0});
    ActorHealth& farthest = AddEnemy({0, 0, 9});
    FleeLogic check(*Brain);
    // The limit lies at 7.5 for the best skill and at 4 for the worst.
    const std::tuple<int, float, bool> rows[] = {
        {3, 7.6f, false}, {3, 7.4f, true}, {-3, 4.1f, false}, {-3, 3.9f, true}};
    for (const auto& [skill, distance, flees] : rows) {
        Skills.FleeSkillData = skill;
        farthest.GetTransform().SetPosition({0, 0, distance});
        Brain->Pathfinding->MaxSpeed = 0.0f;
        Scan();
        EXPECT_EQ(Triggers(check, Flee), flees) << skill << " at " << distance;
    }
    EXPECT_EQ(Brain->FleeTarget.ActorRef, &farthest);
    EXPECT_FALSE(Triggers(check, Flee)) << "twice from one record";
    // One record sets off one flight, and a new scan brings a new record.
    Scan();
    EXPECT_TRUE(Triggers(check, Flee));

    Brain->CanAttack = true;
    // Once the bot may attack, the next flight has to wait about 25 s: not yet after 24.5, but
    // after 25.5.
    RunFor(24.5f);
    EXPECT_FALSE(Triggers(check, Flee));
    RunFor(1.0f);
    EXPECT_TRUE(Triggers(check, Flee));
}

TEST_F(BotStatesTest, AFlightLastsFiveToTenSecondsBySkill)
{
    AddEnemy({-3, 0, 0});
    // Slow enough to stay out of the lava: the first flight ends near 5, and the second heads for
    // about 15.
    Brain->Pathfinding->MaxSpeed = 1.0f;
    Brain->FleeTarget = Brain->ActorSensor->GetResult().front();
    for (const auto& [skill, seconds] : {std::pair{-3, 5.0f}, {3, 10.0f}}) {
        Skills.FleeSkillData = skill;
        const Vector3 start = Brain->GetPosition();
        Begin(Flee);
        EXPECT_TRUE(Near(Brain->Destination, start + Vector3(10, 0, 0), 0.5f));
        EXPECT_NEAR(SecondsUntil(Wander), seconds, 0.1f);
    }
}

TEST_F(BotStatesTest, AFleePointOnAHighWallIsTakenBackForThreeSeconds)
{
    AddEnemy({-3, 0, 0});
    Brain->Pathfinding->MaxSpeed = 0.0f;
    Brain->FleeTarget = Brain->ActorSensor->GetResult().front();
    // Its top is at 4, right where the point 10 away from the bot would be.
    SceneObject& wall = Testing::AddBlock({10, 2, 0}, {2, 4, 2}).GetObject();
    FleeAction flee(*Brain);
    flee.ActionStart();
    // The wall goes at once, so what keeps the bot in place from here on is the wait alone.
    wall.SetActive(false);
    // 175 updates are just under three seconds and the ten below go past it. No frame is run in
    // between, so the action counts the time in its own updates.
    for (int frame = 0; frame < 175; ++frame) {
        flee.ActionUpdate();
    }
    EXPECT_TRUE(Near(Brain->Destination, {0, 0, 0}, 0.1f));
    for (int frame = 0; frame < 10; ++frame) {
        flee.ActionUpdate();
    }
    EXPECT_TRUE(Near(Brain->Destination, {10, 0, 0}, 0.1f));
}

TEST_F(BotStatesTest, AChosenChaseWaitsAMinuteEvenAfterARefusalButAForcedOneNever)
{
    AddEnemy({7, 0, 0});
    ChaseLogic chosen(*Brain);
    ForceChaseAction forced(*Brain);
    EXPECT_TRUE(Triggers(forced, Chase));
    RunFor(58.0f);
    EXPECT_FALSE(Triggers(chosen, Chase));
    RunFor(2.0f);
    Machine().SetCanChangeState(false);
    // This try at 60 s is refused by the machine and still starts the minute anew: at 119 s
    // nothing happens, and at 120.1 s the chase comes.
    chosen.ActionUpdate();
    RunFor(59.0f);
    EXPECT_FALSE(Triggers(chosen, Chase));
    RunFor(1.1f);
    EXPECT_TRUE(Triggers(chosen, Chase));

    // The enemy is now 7.6 away, too far even for a forced chase, which came at 7.
    MoveBot({-0.6f, 0, 0});
    Scan();
    EXPECT_FALSE(Triggers(forced, Chase));
}

TEST_F(BotStatesTest, AChaseEndsInAnAttackThatLastsUntilTheEnemyFalls)
{
    ActorHealth& enemy = AddEnemy({10, 0, 0});
    BeginChase();
    // Called to run the frames up to the attack; how long that takes does not matter here.
    SecondsUntil(Attack);
    EXPECT_NEAR(Brain->DistanceTo(enemy), 0.85f * 5.0f, 0.1f);
    // Still within the range of 5 but to the side, so the bot has to turn without walking.
    enemy.GetTransform().SetPosition(Brain->GetPosition() + Vector3(0, 0, 4));
    RunFor(1.0f);
    EXPECT_EQ(BotState(), Attack);
    EXPECT_LT(Brain->Body->Velocity().Length(), 0.2f);
    // Within about 11 degrees of the enemy's direction.
    EXPECT_GT(Brain->GetTransform().Forward().Z, 0.98f);
    Kill(enemy);
    EXPECT_LT(SecondsUntil(Wander), 0.2f);
}

TEST_F(BotStatesTest, ItBacksOffFromATargetThatIsTooNearAndGivesUpOneThatIsTooFar)
{
    ActorHealth& enemy = AddEnemy({1.2f, 0, 0});
    BeginChase();
    Step();
    // Six units from the enemy at 1.2, straight away from it.
    EXPECT_TRUE(Near(Brain->Destination, {-4.8f, 0, 0}, 0.01f));
    enemy.GetTransform().SetPosition({14, 0, 0});
    Brain->Pathfinding->MaxSpeed = 0.0f;
    EXPECT_NEAR(SecondsUntil(Wander), 2.0f, 0.05f);
}

TEST_F(BotStatesTest, AnInterruptedBackOffBeginsAgainWithTheNextChase)
{
    ActorHealth& enemy = AddEnemy({1.2f, 0, 0});
    BeginChase();
    Step();
    enemy.GetTransform().SetPosition({14, 0, 0});
    Brain->Pathfinding->MaxSpeed = 0.0f;
    // 1.5 of the two seconds until it gives up. After the interruption the full two must pass
    // again, not the half second that was left.
    Step(90);
    ForceState(Dodge);
    ForceState(Chase);
    EXPECT_NEAR(SecondsUntil(Wander), 2.0f, 0.05f);
}

TEST_F(BotStatesTest, SkillDecidesHowOftenADodgeComesOffAndNoneLeadsIntoTheLava)
{
    // Half a unit from the lava, so many ways to dodge would lead into it.
    MoveBot({21.5f, 0, 0});
    ActorHealth& enemy = AddEnemy({18, 0, 0});
    Endanger();
    DodgeAction dodge(*Brain);
    const auto shareOfDodges = [&] {
        constexpr int TRIES = 600;
        float dodges = 0.0f;
        for (int i = 0; i < TRIES; ++i) {
            // The action is run outside the machine, which therefore has to be put into the state
            // for each try.
            ForceState(Dodge);
            dodge.ActionStart();
            dodge.ActionUpdate();
            // A dodge that does not come off leaves the state within the same update.
            dodges += BotState() == Dodge ? 1.0f : 0.0f;
            EXPECT_FALSE(Brain->IsInLava(Brain->Destination));
        }
        return dodges / TRIES;
    };
    for (const auto& [skill, share] : {std::pair{-3, 0.0f}, {-2, 0.4f}, {0, 0.7f}, {2, 0.7f}, {3, 0.9f}}) {
        Skills.DodgeSkillData = skill;
        // With 600 tries chance moves a share by about 0.02, and 0.06 allows three times that.
        EXPECT_NEAR(shareOfDodges(), share, 0.06f) << skill;
    }
    // Within 1.9 of the enemy it does not dodge at all but goes over to the chase.
    enemy.GetTransform().SetPosition({19.6f, 0, 0});
    EXPECT_EQ(shareOfDodges(), 0.0f);
    EXPECT_EQ(BotState(), Chase);
}

TEST_F(BotStatesTest, DangerInterruptsAnAttack)
{
    AddEnemy({4, 0, 0});
    BeginChase();
    Skills.DodgeSkillData = 3;
    SecondsUntil(Attack);
    Endanger();
    EXPECT_LT(SecondsUntil(Dodge), 0.05f);
    RunFor(1.0f);
    EXPECT_GT(Brain->GetPosition().Length(), 2.0f);
}

TEST_F(BotStatesTest, WhatWasDestroyedSinceTheLastScanCountsAsGone)
{
    Brain->Health->SetCurrentHealth(15.0f);
    Brain->CanAttack = true;
    // 1.3 s at fifty times the speed are 65 s of game time, enough for the minute between chases
    // to pass.
    Time::SetScale(50.0f);
    RunFor(1.3f);
    Time::SetScale(1.0f);
    for (const EnemyStates state : {Wander, Flee, Chase, Attack, GatherResource, GatherItem, GatherHP}) {
        // Off while the scene is set, so the things placed do not start a change of their own.
        Machine().SetActive(false);
        MoveBot({});
        Brain->TargetResource = AddResourceObject({5, 0, 0});
        Brain->TargetItem = AddItem({0, 0, 5});
        Brain->TargetHpCollectible = AddHealthPack({-5, 0, 0});
        const std::vector<Component*> things{Brain->TargetResource.Get(), Brain->TargetItem.Get(),
                                             Brain->TargetHpCollectible.Get(), &AddEnemy({0, 0, -3})};
        Brain->ChaseTarget = Brain->FleeTarget = Brain->ActorSensor->GetResult().front();
        Begin(state);
        // Takes away the state's own lock, so the very next frame is free to react.
        Machine().SetCanChangeState(true);
        // All four go, not just the state's own target, and no scan follows, so the sensors still
        // hold records of what is gone.
        for (Component* thing : things) {
            thing->GetObject().DestroyImmediately();
        }
        Step();
        EXPECT_EQ(BotState(), Wander) << "from " << EnumName(state);
    }
}

TEST_F(BotStatesTest, DeathSwitchesTheMachineOffBeforeAnyoneHearsOfIt)
{
    Begin(FleeLava);
    bool wasActive = true;
    // Reads the machine inside the event, to catch the order and not just the outcome.
    Brain->Health->OnDeath.Connect(*this, [&] { wasActive = Machine().IsActive(); });
    Kill(*Brain->Health);
    EXPECT_FALSE(wasActive);
    EXPECT_EQ(BotState(), Idle);
}

TEST_F(BotStatesTest, ABotThatDiesDuringALockKeepsItsStateButStopsActing)
{
    Begin(FleeLava);
    Machine().SetCanChangeState(false);
    Kill(*Brain->Health);
    // The lock refuses the change to idle, so switching the machine off is what stops the bot.
    EXPECT_EQ(BotState(), FleeLava);
    EXPECT_FALSE(Machine().IsActive());
}

TEST_F(BotStatesTest, TheWorseTheDodgerTheLongerItWaitsBetweenDodges)
{
    DodgeLogic check(*Brain);
    for (const auto& [skill, coolDown] : {std::pair{-3, 0.5f}, {0, 0.2f}, {3, 0.1f}}) {
        Skills.DodgeSkillData = skill;
        // Lets the wait left from the previous skill run out.
        RunFor(1.0f);
        int dodges = 0;
        for (int frame = 0; frame < 60; ++frame) {
            // Each frame starts idle and in danger, so a dodge is counted only in the frame that
            // begins it.
            ForceState(Idle);
            Endanger();
            check.ActionUpdate();
            dodges += BotState() == Dodge ? 1 : 0;
            Step();
        }
        // 60 frames are one second, in which waits of 0.5, 0.2 and 0.1 s allow about 2, 5 and 10
        // dodges.
        EXPECT_NEAR(dodges, 1.0f / coolDown, 1.5f) << skill;
    }
}
