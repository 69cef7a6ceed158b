/*
 * Runs a bot's behaviour tasks by hand, one Tick at a time, in a small scene. A test places
 * enemies, items or lava, wakes the tasks it needs, and then reads the returned status, the task's
 * output values or the agent's destination. Tasks that work in pairs are joined before their first
 * tick by assigning one's shared variable to the other. Durations are counted in ticks, 60 to the
 * second, and some tests tick without stepping the scene.
 */
#include "engine/physics/Rigidbody.h"
#include "game/battle/dodging/DodgeController.h"
#include "game/bots/brain/ChasingController.h"
#include "game/bots/tasks/Conditionals.h"
#include "game/bots/tasks/EscapeTasks.h"
#include "game/bots/tasks/FightTasks.h"
#include "game/bots/tasks/GatherTasks.h"
#include "game/bots/tasks/MovementTasks.h"
#include "game/support/BotTest.h"

using namespace Engine;
using namespace Game;
using enum TaskStatus;
using Testing::Near;

namespace {

class BotTasksTest : public Testing::BotTest {
protected:
    template <class Task>
    Task& Woken()
    {
        // The list owns the task through its base class. The returned reference stays good as the
        // list grows, since only the pointers move.
        auto& task = static_cast<Task&>(*_tasks.emplace_back(std::make_unique<Task>()));
        // Tasks that declare a lava radius get the fixture's own before they wake, so a test can
        // change it later through LavaRadius.
        if constexpr (requires { task.CurrentLavaRadius; }) {
            task.CurrentLavaRadius = &LavaRadius;
        }
        task.Wake(Brain->GetObject());
        return task;
    }

    /// Ticks once a frame for as long as the task gives that result, for a minute at most.
    float SecondsOf(TaskStatus status, BehaviourTask& task)
    {
        int frames = 0;
        // The tick comes before the step, so the tick that ends the loop is spent: its status is
        // dropped, but its effects remain. 60 matching ticks give 1.0 second.
        for (; frames < 3600 && task.Tick() == status; ++frames) {
            Step();
        }
        return static_cast<float>(frames) * FRAME;
    }

    /// Once the throttle has let it through.
    Vector3 AgentDestination()
    {
        RunFor(1.5f);
        return Brain->Pathfinding->Destination();
    }

private:
    std::vector<std::unique_ptr<BehaviourTask>> _tasks;
};

} // namespace

TEST_F(BotTasksTest, TheConditionalsFollowWhatTheBotSensesAndDoes)
{
    auto& gather = Woken<Tasks::CanGatherResource>();
    auto& haveTarget = Woken<Tasks::HaveTarget>();
    // Both tasks now share one target. In the list below gather stands before haveTarget, so it is
    // ticked first in each round.
    haveTarget.CurrentTarget = gather.CurrentTarget;
    BehaviourTask* const checks[] = {&Woken<Tasks::CanSeeActor>(),
                                     &Woken<Tasks::CanAttackTarget>(),
                                     &Woken<Tasks::CanSeeHealth>(),
                                     &Woken<Tasks::CanSeeItem>(),
                                     &Woken<Tasks::CanSeeResource>(),
                                     &gather,
                                     &haveTarget,
                                     &Woken<Tasks::IsInLava>(),
                                     &Woken<Tasks::ActorIsMoving>()};
    auto& arrived = Woken<Tasks::CanReachDestination>();
    for (BehaviourTask* check : checks) {
        EXPECT_EQ(check->Tick(), Failure) << TypeName(typeid(*check));
    }
    EXPECT_EQ(arrived.Tick(), Success);

    MoveBot({17.5f, 0, 0});
    AddHealthPack({15, 0, 0});
    AddItem({15, 0, 0});
    AddResourceObject({15, 0, 0});
    AddEnemy({14, 0, 0});
    Brain->SetDestination({17.5f, 0, 8});
    Scan();
    for (BehaviourTask* check : checks) {
        EXPECT_EQ(check->Tick(), Success) << TypeName(typeid(*check));
    }
    EXPECT_EQ(arrived.Tick(), Failure);
    const float walk = 8.0f / 4.0f;
    // Eight units at four a second take 2 s, and the task reports a stop only after about one more
    // second, so 3 s in all.
    EXPECT_NEAR(SecondsOf(Failure, Woken<Tasks::IsBotStopped>()), walk + 1.0f, 0.3f);
    EXPECT_EQ(arrived.Tick(), Success);
}

TEST_F(BotTasksTest, ChasingWaitsFiftySecondsOfItsOwnAndBacksOffFromTooNear)
{
    ActorHealth& enemy = AddEnemy({8, 0, 0});
    auto& chasing = Woken<Tasks::Chasing>();
    // The tick that ends this wait is the first to succeed, and it has already set the destination
    // and the target checked next.
    EXPECT_NEAR(SecondsOf(Failure, chasing), 50.0f, 0.05f);
    EXPECT_TRUE(Near(*chasing.Destination, {8, 0, 0}));
    EXPECT_EQ(Brain->ChasingController->CurrentChasingTarget, &enemy);

    enemy.GetTransform().SetPosition({0.9f, 0, 0});
    EXPECT_EQ(chasing.Tick(), Success);
    EXPECT_TRUE(Near(*chasing.Destination, {-4, 0, 0}));
    enemy.GetObject().DestroyImmediately();
    EXPECT_EQ(chasing.Tick(), Failure);
}

TEST_F(BotTasksTest, AnAttackStopsTheBotAndTheLookTurnsItInOneTick)
{
    auto& attack = Woken<Tasks::TryAttack>();
    auto& look = Woken<Tasks::LookAtTarget>();
    look.CurrentTarget = attack.CurrentTarget;
    EXPECT_EQ(attack.Tick(), Failure);
    EXPECT_EQ(look.Tick(), Failure);

    ActorHealth& enemy = AddEnemy({-4, 0, 0});
    Brain->SetDestination({0, 0, 10});
    EXPECT_EQ(attack.Tick(), Success);
    EXPECT_EQ(look.Tick(), Success);
    EXPECT_TRUE(Near(Brain->GetTransform().Forward(), {-1, 0, 0}));
    enemy.GetTransform().SetPosition({-0.9f, 0, 0});
    EXPECT_EQ(attack.Tick(), Failure);
    // The goal at z = 10 is gone: the attack replaced it with the place where the bot stands.
    EXPECT_TRUE(Near(AgentDestination(), {0, 0, 0}));
}

TEST_F(BotTasksTest, GoingForAHealthPackRunsForOneSecondAndNoLonger)
{
    AddHealthPack({9, 0, 0});
    Scan();
    auto& collect = Woken<Tasks::CollectHpDecision>();
    EXPECT_EQ(collect.Tick(), Failure);
    Brain->Health->SetCurrentHealth(10.0f);
    EXPECT_EQ(collect.Tick(), Success);
    // At four units a second the nine units would take 2.25 s, so the run ends by time and not by
    // arrival.
    EXPECT_NEAR(SecondsOf(Running, collect), 1.0f, 0.05f);
    EXPECT_TRUE(Near(AgentDestination(), {9, 0, 0}));
}

TEST_F(BotTasksTest, AResourceIsDroppedAfterHalfASecondOfStandingAndTheNearestItemIsChosen)
{
    AddResourceObject({5, 0, 0});
    AddItem({0, 0, 9});
    ItemObject& nearest = AddItem({0, 0, -6});
    Scan();
    auto& items = Woken<Tasks::SelectItemDecision>();
    auto& resources = Woken<Tasks::SelectResourceDecision>();
    // Without speed the bot cannot leave the spot, and this standing is what makes it give the
    // resource up.
    Brain->Pathfinding->MaxSpeed = 0.0f;
    EXPECT_EQ(resources.Tick(), Success);
    EXPECT_TRUE(Near(*resources.Destination, {4.3f, 0, 0}));
    EXPECT_NEAR(SecondsOf(Running, resources), 0.5f, 0.05f);
    EXPECT_FALSE(resources.SelectedResource);

    EXPECT_EQ(items.Tick(), Success);
    EXPECT_EQ(items.SelectedItem, &nearest);
    // Both items, six and nine units from the centre, now lie outside the radius of 5, so none is
    // left to choose.
    LavaRadius.SetValue(5.0f);
    EXPECT_EQ(items.Tick(), Failure);
}

TEST_F(BotTasksTest, ADodgeGoesToSafetyOnceAndIsGivenUpAfterTwoSeconds)
{
    Brain->Pathfinding->MaxSpeed = 0.0f;
    auto& canDodge = Woken<Tasks::CanDodge>();
    auto& dodge = Woken<Tasks::Dodge>();
    dodge.IsDodging = canDodge.IsDodging;
    EXPECT_EQ(canDodge.Tick(), Failure);
    Endanger();
    EXPECT_EQ(canDodge.Tick(), Success);
    Skills.DodgeSkillData = -3;
    // A refusal for lack of skill does not use up the dodge: the next tick, at skill 0, still
    // succeeds.
    EXPECT_EQ(dodge.Tick(), Failure);
    Skills.DodgeSkillData = 0;
    EXPECT_EQ(dodge.Tick(), Success);
    EXPECT_EQ(*dodge.Destination, Brain->DodgeController->GetSafePosition());
    EXPECT_EQ(dodge.Tick(), Failure);

    int ticks = 0;
    // No frame is stepped here, so the two seconds are counted by the ticks themselves, 120 of
    // them. The bound of 200 ends the loop if the task never recovers.
    while (ticks < 200 && canDodge.Tick() == Failure) {
        ++ticks;
    }
    EXPECT_NEAR(ticks, 120, 2);
}

TEST_F(BotTasksTest, ItFleesFromAnEnemyItWillNotAttackForAsLongAsItsSkillSays)
{
    ActorHealth& enemy = AddEnemy({3, 0, 0});
    Brain->Pathfinding->MaxSpeed = 0.0f;
    auto& flee = Woken<Tasks::Flee>();
    flee.FleeTimeRange = {1.0f, 3.0f};
    flee.FleeDistanceRatio = {1.0f, 1.0f};
    EXPECT_EQ(flee.Tick(), Failure) << "an enemy worth attacking";
    enemy.SetCurrentHealth(50.0f);
    Skills.FleeSkillData = -3;
    EXPECT_EQ(flee.Tick(), Failure);
    Skills.FleeSkillData = 0;
    // Skill 0 gives the middle of the range from 1 to 3 seconds.
    EXPECT_NEAR(SecondsOf(Success, flee), 2.0f, 0.05f);
    EXPECT_TRUE(Near(AgentDestination(), {-4, 0, 0}));

    LavaRadius.SetValue(7.0f);
    MoveBot({-1, 0, 0});
    EXPECT_EQ(flee.Tick(), Success);
    // From x = -1, four units away from the enemy would be x = -5. With the radius at 7 the bot
    // goes four units the other way instead, to x = 3.
    EXPECT_TRUE(Near(AgentDestination(), {3, 0, 0}));
}

TEST_F(BotTasksTest, TheOpeningFlagHoldsForFiftySeconds)
{
    auto& timer = Woken<Tasks::SetterAttackTimer>();
    int ticks = 0;
    // The flag has to be set from the outset, or the loop would end at 0 ticks. 3000 ticks make
    // the 50 seconds.
    for (; ticks < 4000 && *timer.IsWaitingAfterStart; ++ticks) {
        timer.Tick();
    }
    EXPECT_NEAR(ticks, 3000, 2);
}

TEST_F(BotTasksTest, WanderingFailsWhileUnderWayAndTurnsToTheCentreNearTheLava)
{
    auto& wander = Woken<Tasks::Wander>();
    EXPECT_EQ(wander.Tick(), Success);
    EXPECT_NEAR(wander.Destination->Length(), 7.5f, 2.5f);
    EXPECT_GT(wander.Destination->Z, 0.0f);
    Step(10);
    EXPECT_EQ(wander.Tick(), Failure);
    RunFor(0.5f);
    MoveBot({18.5f, 0, 0});
    EXPECT_EQ(wander.Tick(), Success);
    EXPECT_EQ(*wander.Destination, Vector3::Zero());
}

TEST_F(BotTasksTest, AJumpIsNoFasterLateInTheGameAndHandsTheAgentBackOnLanding)
{
    auto& jump = Woken<Tasks::TryJump>();
    Brain->SetDestination({15, -1, 0});
    EXPECT_EQ(jump.Tick(), Failure);
    RunFor(1.0f);
    MoveBot(Brain->GetPosition() + Vector3::Up());
    EXPECT_EQ(jump.Tick(), Success);
    // 0.08 units a second is nearly a standstill, so the rest of the way to x = 15 has to be
    // walked by the agent once it is enabled again.
    EXPECT_TRUE(Near(Brain->Body->Velocity(), {4.0f * 0.02f, 0, 0}));
    RunFor(0.3f);
    EXPECT_FALSE(Brain->Pathfinding->IsEnabled());
    RunFor(4.0f);
    EXPECT_TRUE(Near(Brain->GetPosition(), {15, 0, 0}, 0.3f));
}
