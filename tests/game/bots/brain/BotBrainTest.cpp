/*
 * Drives a bot's brain from outside and checks its choice of character, its peace at the start,
 * its walking, its view of the lava and its chases. Destinations go through the brain, which
 * passes them on to the pathfinding agent under a throttle, so the tests compare what was asked
 * with where the agent is heading. Most of them depend on exact stretches of simulated time, so
 * adding or removing a step shifts what the later checks see.
 */
#include "engine/scene/Time.h"
#include "game/battle/movement/IMovableActor.h"
#include "game/battle/movement/JumpPads.h"
#include "game/bots/brain/BotDestinationSetter.h"
#include "game/bots/brain/ChasingController.h"
#include "game/bots/brain/Gizmos.h"
#include "game/progression/xp/PlayerXpController.h"
#include "game/support/BotTest.h"

using namespace Engine;
using namespace Game;
using Testing::Near;

namespace {

class BotBrainTest : public Testing::BotTest {
protected:
    // The goal the agent has now, which lags behind the brain's while the throttle holds a request
    // back.
    Vector3 AgentDestination() const { return Brain->Pathfinding->Destination(); }
};

} // namespace

TEST_F(BotBrainTest, TheCharacterComesFromTheFirstPoolAboveThePlayersLevel)
{
    auto& other = Assets::Add<BotCharacteristicData>("Other");
    ASSERT_EQ(PlayerXpController::Instance()->Level(), 1);
    // At level 1 the pool for 1 is not above the level, so the one for 2 is taken and the one for
    // 3 never reached.
    Data.CharacteristicPools = {{1, {&other}}, {2, {&Character}}, {3, {&other}}};
    EXPECT_EQ(Data.GetRandomCharacter(), &Character);
    // No pool lies above level 1 here, and the last one serves.
    Data.CharacteristicPools = {{0, {&other}}, {1, {&Character}}};
    EXPECT_EQ(Data.GetRandomCharacter(), &Character);
}

TEST_F(BotBrainTest, ThePeaceLastsFortyRealSeconds)
{
    // Game time stands still at scale 0, so the peace can end only on a clock that ignores the
    // scale.
    Time::SetScale(0.0f);
    RunFor(39.0f);
    EXPECT_FALSE(Brain->CanAttack);
    RunFor(0.5f);
    EXPECT_TRUE(Brain->CanAttack);
}

TEST_F(BotBrainTest, TheAgentWalksAtTheStatsSpeedAndShowsAsAMovingFighter)
{
    EXPECT_EQ(Brain->Pathfinding->RotationSpeed, 500.0f);
    EXPECT_EQ(Brain->MovementRef->GetSpeed(), 0.0f);
    Brain->SetDestination({0, 0, 10});
    RunFor(0.5f);
    EXPECT_EQ(Brain->MovementRef->GetSpeed(), 4.0f);
    // The input is flat, so walking along Z shows as Y, and it holds the speed of 4 rather than a
    // direction of length 1.
    EXPECT_NEAR(Brain->MovementRef->GetMoveInput().Y, 4.0f, 0.01f);
}

TEST_F(BotBrainTest, ASecondDestinationWaitsForTheThrottleAndAThirdOvertakesIt)
{
    Brain->SetDestination({5, 0, 0});
    Brain->SetDestination({0, 0, 5});
    RunFor(1.0f);
    EXPECT_EQ(AgentDestination(), Vector3(5, 0, 0));
    // Asked at 1 s, this is in force by 1.35 s. The older request is still waiting and replaces it
    // by 1.5 s, so the last call does not win.
    Brain->SetDestination({-5, 0, 0});
    RunFor(0.35f);
    EXPECT_EQ(AgentDestination(), Vector3(-5, 0, 0));
    RunFor(0.15f);
    EXPECT_EQ(AgentDestination(), Vector3(0, 0, 5));
}

TEST_F(BotBrainTest, APathIntoTheLavaMakesItFleeAtOnce)
{
    EXPECT_FALSE(Brain->IsInLava({22, 0, 0}));
    // The border at 22 is still dry, and height counts: this point is about 22.02 from the centre.
    EXPECT_TRUE(Brain->IsInLava({22, 1, 0}));
    MoveBot({10, 0, 0});
    Brain->SetDestination({23, 0, 0});
    Step(2);
    EXPECT_EQ(BotState(), EnemyStates::FleeLava);
    EXPECT_LT(AgentDestination().X, 0.0f);
}

TEST_F(BotBrainTest, WhereAPathMetTheLavaIsMarkedForASecond)
{
    const auto draw = [&] {
        Gizmos gizmos;
        Brain->DestinationSetter->DrawGizmos(gizmos);
        return gizmos;
    };
    MoveBot({10, 0, 0});
    Brain->SetDestination({23, 0, 0});
    // 55 frames stay just short of a second and the ten below go past it.
    Step(55);
    const Gizmos marked = draw();
    ASSERT_EQ(marked.Spheres.size(), 1U);
    EXPECT_TRUE(Near(marked.Spheres[0].Center, {23, 0, 0}, 0.3f));
    EXPECT_TRUE(Near(marked.Lines.at(0).From, {23, 50, 0}, 0.3f));
    Step(10);
    EXPECT_TRUE(draw().Spheres.empty());

    Brain->DestinationSetter->DrawDestinationGizmos = true;
    EXPECT_EQ(draw().Spheres.at(0).Center, AgentDestination());
}

TEST_F(BotBrainTest, ItFliesOverAJumpPadAndWalksOn)
{
    Make<AIJumpPad>([](AIJumpPad& pad) {
        pad.GetTransform().SetPosition({2, 0, 0});
        pad.LandingPoint = pad.GetObject().AddChild("Landing", {10, 0, 0}).GetTransform();
        pad.Spring = pad.GetObject().AddChild("Spring").GetTransform();
        pad.CostFactor = 0.3f;
    });
    Brain->SetDestination({14, 0, 0});
    float highest = 0.0f;
    // 150 frames are 2.5 s, in which a bot walking at 4 covers just 10 units. Reaching 14 takes
    // the pad.
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        highest = std::max(highest, Brain->GetPosition().Y);
    }
    EXPECT_NEAR(highest, 1.2f, 0.05f);
    EXPECT_TRUE(Near(Brain->GetPosition(), {14, 0, 0}, 0.3f));
}

TEST_F(BotBrainTest, AChaseThatLastsTooLongHidesTheQuarryForThreeSeconds)
{
    ActorHealth& enemy = AddEnemy({10, 0, 0});
    Brain->ChasingController->SetTarget(enemy);
    RunFor(3.8f);
    // Naming the same target again must not restart the clock: the chase still ends by 4.2 s. The
    // enemy is then unseen at 6.8 s and back at 7.2 s.
    Brain->ChasingController->SetTarget(enemy);
    EXPECT_EQ(Brain->ActorSensor->GetResult().size(), 1U);
    RunFor(0.4f);
    EXPECT_FALSE(Brain->ChasingController->CurrentChasingTarget);
    RunFor(2.6f);
    EXPECT_TRUE(Brain->ActorSensor->GetResult().empty());
    RunFor(0.4f);
    EXPECT_EQ(Brain->ActorSensor->GetResult().size(), 1U);
}
