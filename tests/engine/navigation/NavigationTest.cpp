/*
 * Walks agents over small built scenes and checks paths, arrivals, links, obstacles and crowding.
 * A test marks colliders as sources for the shared Graph, adds agents, gives them destinations and
 * advances the simulation before it looks at positions. The graph exists from the start of each
 * test, while the scenery comes later, so each test builds its ground before it asks for a path
 * that should succeed. The later tests fill the scene with many agents to provoke jams and
 * collisions.
 */
#include "engine/core/Random.h"
#include "engine/navigation/NavigationGraph.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/CharacterBody.h"
#include "support/EngineTest.h"
#include "support/TestScenery.h"

namespace {

using namespace Engine;
using namespace Testing;

class NavigationTest : public EngineTest {
protected:
    static void Mark(Collider& collider) { collider.GetObject().Add<NavigationSource>(); }

    static PathAgent& AddAgent(Vector3 position)
    {
        // A capsule of radius 0.5: walkable ground therefore ends half a unit before a wall or an
        // edge, which many of the expected numbers below rest on.
        SceneObject& object = AddCollider<CapsuleCollider>("Agent", position, 0.5f, 2.0f, Vector3::Up()).GetObject();
        object.Add<Rigidbody>();
        return object.Add<PathAgent>();
    }

    static NavigationCutter& AddCutter(Vector3 position, float radius)
    {
        auto& cutter = SceneObject::Create("Cutter").Add<NavigationCutter>();
        cutter.Radius = radius;
        cutter.GetTransform().SetPosition(position);
        return cutter;
    }

    static NavigationLink& AddLink(Vector3 start, Vector3 end)
    {
        auto& link = SceneObject::Create("Link").Add<NavigationLink>();
        link.GetTransform().SetPosition(start);
        // The end is a child, so it is given as an offset; this equals the wanted world position
        // as long as the link is neither turned nor scaled.
        link.End = link.GetObject().AddChild("End", end - start).GetTransform();
        return link;
    }

    static Vector3 PositionOf(const Component& component) { return component.GetTransform().Position(); }

    NavigationGraph& Graph = Make<NavigationGraph>();
};

TEST_F(NavigationTest, ADestinationOutOfReachGoesToTheNearestReachablePoint)
{
    Mark(AddFloor());
    Mark(AddBlock({10, 2, 0}, {8, 4, 8}));
    // The block covers x from 6 to 14 and z from -4 to 4. From x = 13 the nearest side is 14, plus
    // the radius 14.5; from z = 2 on the roof it is 4, plus the radius 4.5. The huge but finite
    // destination must end in the floor's corner.
    const std::pair<Vector3, Vector3> cases[] = {
        {{-30, 0, 5}, {-19.5f, 0, 5}}, // Beyond the edge.
        {{13, 0, 0}, {14.5f, 0, 0}},   // Inside the block.
        {{10, 4, 2}, {10, 0, 4.5f}},   // On top of it.
        {{1e30f, 0, 1e30f}, {19.5f, 0, 19.5f}},
    };
    for (const auto& [destination, end] : cases) {
        const Path path = Graph.FindPath({}, destination);
        ASSERT_FALSE(path.HasFailed());
        EXPECT_TRUE(Near(path.Points.back(), end, 0.5f));
    }
}

TEST_F(NavigationTest, ARequestCompletesOnceEvenWhenItFails)
{
    PathAgent& agent = AddAgent({});
    PathRequester& requester = *agent.GetComponent<PathRequester>();
    std::vector<bool> outcomes;
    const auto request = [&](Vector3 destination) {
        requester.StartPath({}, destination, *this, [&](const Path& path) { outcomes.push_back(!path.HasFailed()); });
    };

    request({5, 0, 0}); // On an empty graph.
    Step(2);
    Mark(AddFloor());
    // The graph has already been used while the scene was empty, so it is loaded again to take in
    // the floor.
    Graph.LoadFromCache();
    request({NAN, 0, 0});
    Step(2);
    EXPECT_EQ(requester.LastPath(), nullptr);
    request({1, 0, 0});
    // A cancelled request reports nothing, neither success nor failure.
    requester.CancelCurrentRequest();
    Step(2);
    // The second request replaces the first before a step is taken, so the pair adds one outcome.
    request({2, 0, 0});
    request({3, 0, 0});
    Step(2);
    EXPECT_TRUE(Near(requester.LastPath()->Points.back(), {3, 0, 0}));
    Graph.GetObject().DestroyImmediately();
    request({4, 0, 0});
    Step(2);
    // Six requests give four outcomes: the empty graph, the NaN destination, the pair's survivor
    // and the destroyed graph.
    EXPECT_EQ(outcomes, (std::vector{false, false, true, false}));
}

TEST_F(NavigationTest, AnAgentReportsItsWalkAndStopsAtTheEnd)
{
    Mark(AddFloor());
    PathAgent& agent = AddAgent({});
    agent.SetDestination({15, 0, 0});
    RunFor(1);
    EXPECT_TRUE(Near(agent.Velocity(), {5, 0, 0}, 0.01f));
    EXPECT_EQ(agent.GetComponent<Rigidbody>()->Velocity(), agent.Velocity());
    EXPECT_TRUE(Near(agent.GetTransform().Forward(), Vector3::Right(), 0.01f));
    EXPECT_NEAR(agent.RemainingDistance(), 15 - PositionOf(agent).X, 0.01f);
    EXPECT_NEAR(agent.SteeringTarget().X, 15, 0.01f);
    EXPECT_FALSE(agent.ReachedEndOfPath());

    RunFor(3);
    EXPECT_TRUE(agent.ReachedDestination());
    EXPECT_TRUE(Near(PositionOf(agent), {15, 0, 0}, 0.05f));
    EXPECT_EQ(agent.Velocity(), Vector3());

    // This lies beyond the floor, so the path ends at the edge: its end can be reached, the
    // destination cannot.
    agent.SetDestination({30, 0, 0});
    RunFor(2);
    EXPECT_TRUE(agent.ReachedEndOfPath());
    EXPECT_FALSE(agent.ReachedDestination());
}

TEST_F(NavigationTest, AClearedPathOrAKinematicBodyStopsTheAgent)
{
    Mark(AddFloor());
    PathAgent& cleared = AddAgent({});
    PathAgent& fallen = AddAgent({0, 0, 9});
    cleared.SetDestination({15, 0, 0});
    fallen.SetDestination({15, 0, 9});
    RunFor(1);
    cleared.ClearPath();
    fallen.GetComponent<Rigidbody>()->SetKinematic(true);
    // Both agents have walked the same distance on parallel lines, so one x serves to judge the
    // two.
    const float reached = PositionOf(cleared).X;
    RunFor(1);
    EXPECT_NEAR(PositionOf(cleared).X, reached, 1e-3f);
    EXPECT_NEAR(PositionOf(fallen).X, reached, 1e-3f);
}

TEST_F(NavigationTest, AnAgentKeepsToTheSurfaceOfARamp)
{
    Mark(AddFloor());
    Mark(AddRamp({0, 0, 2}, {0, 3, 8}));
    Mark(AddBlock({0, 1.5f, 12}, {8, 3, 8}));
    PathAgent& agent = AddAgent({0, 0, -2});
    agent.SetDestination({0, 3, 12});
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        // The ramp climbs 3 over the 6 units from z = 2 to z = 8, so the height is half of z - 2:
        // at z = 5 it is 1.5. The clamp covers the floor before it and the block behind it.
        ASSERT_NEAR(PositionOf(agent).Y, std::clamp((PositionOf(agent).Z - 2) / 2, 0.0f, 3.0f), 0.02f);
    }
    EXPECT_TRUE(agent.ReachedDestination());
}

TEST_F(NavigationTest, AnAgentRecoversWhenCarvedOrThrownOffTheGraph)
{
    Mark(AddFloor());
    Mark(AddBlock({0, 1.5f, 10}, {6, 3, 6}));
    PathAgent& agent = AddAgent({0.3f, 0, 0});
    Step(2);
    AddCutter({}, 2);
    RunFor(1);
    EXPECT_GT(PositionOf(agent).Length(), 2.2f);

    // Inside the block, then off the edge and below the floor, then nowhere at all. NaN has to
    // come last, since nothing in the loop brings the agent back from it.
    for (const Vector3 thrownTo : {Vector3(0, 0, 10), Vector3(25, -3, 0), Vector3(NAN, 0, 0)}) {
        agent.SetDestination({-10, 0, 0});
        Step(5);
        agent.GetTransform().SetPosition(thrownTo);
        RunFor(9);
        // The agent must arrive after the finite throws and must not count as arrived after the
        // NaN one.
        EXPECT_EQ(Near(PositionOf(agent), {-10, 0, 0}, 0.1f), thrownTo.IsFinite());
    }
}

TEST_F(NavigationTest, LinksAreOneWayAndWalkedWithoutAHandler)
{
    Mark(AddFloor(10));
    Mark(AddBlock({30, 1.5f, 0}, {10, 1, 10}));
    NavigationLink& link = AddLink({3, 0, 0}, {27, 2, 0});
    // The way back over the link would be more than 20 long. A short path shows that it stops at
    // the platform's near edge, about 4.5 from the start.
    EXPECT_LT(Graph.FindPath({30, 2, 0}, {}).Length(), 6.0f);

    PathAgent& agent = AddAgent({});
    agent.SetDestination({30, 2, 3});
    RunFor(8);
    EXPECT_TRUE(Near(PositionOf(agent), {30, 2, 3}, 0.1f));

    // The destination on the platform still stands. Once the link is gone the agent has to plan
    // anew by itself and settle at the floor's edge, at x = 5 - 0.5, as near to it as it can get.
    agent.GetTransform().SetPosition({-4, 0, 0});
    Step(5);
    link.GetObject().Destroy();
    RunFor(4);
    EXPECT_TRUE(Near(PositionOf(agent), {4.5f, 0, 3}, 0.4f));
}

TEST_F(NavigationTest, AgentsCrossARingWithoutWalkingThroughEachOtherOrACharacter)
{
    Mark(AddFloor());
    // The character stands still at the origin, where the straight lines of all eight agents
    // cross.
    std::vector<Component*> everyone{&Make<CharacterBody>()};
    std::vector<PathAgent*> agents;
    for (int i = 0; i < 8; ++i) {
        const Vector3 start = Quaternion::Euler(0, 45.0f * i, 0) * Vector3(0, 0, 10);
        everyone.push_back(agents.emplace_back(&AddAgent(start)));
        agents.back()->SetDestination(-start);
    }
    float closest = INFINITE;
    for (int frame = 0; frame < 360; ++frame) {
        Step();
        for (const Component* one : everyone) {
            for (const Component* other : everyone) {
                closest = one == other ? closest : std::min(closest, Distance(PositionOf(*one), PositionOf(*other)));
            }
        }
    }
    // Two agents of radius 0.5 touch at a distance of 1, so a slight overlap is let through but
    // walking through one another is not.
    EXPECT_GT(closest, 0.7f);
    EXPECT_TRUE(std::ranges::all_of(agents, &PathAgent::ReachedDestination));
}

TEST_F(NavigationTest, AgentsNeitherWedgeInANarrowPassageNorFightOverOneSpot)
{
    Mark(AddFloor());
    // The blocks leave z from -0.8 to 0.8 open, 1.6 wide, which is too narrow for two agents
    // abreast. They reach out to z = 20, so there is no way around them.
    Mark(AddBlock({0, 1.5f, 10.4f}, {6, 3, 19.2f}));
    Mark(AddBlock({0, 1.5f, -10.4f}, {6, 3, 19.2f}));
    std::vector<PathAgent*> agents;
    for (const float side : {1.0f, -1.0f}) {
        for (const float z : {-2.0f, 0.0f, 2.0f}) {
            agents.push_back(&AddAgent({6 * side, 0, z}));
            agents.back()->SetDestination({-10 * side, 0, 0});
        }
    }
    RunFor(10);
    for (const PathAgent* agent : agents) {
        EXPECT_TRUE(agent->ReachedEndOfPath());
        EXPECT_EQ(agent->Velocity(), Vector3());
        // Three agents share each destination and cannot all stand on it, so those kept out must
        // stop close by.
        EXPECT_LT(Distance(PositionOf(*agent), agent->Destination()), 2.2f);
    }
}

TEST_F(NavigationTest, NoAgentGetsStuckInAClutteredArenaThatKeepsChanging)
{
    RandomGenerator random(7);
    const auto anywhere = [&] { return Vector3(random.Range(-38.0f, 38.0f), 0, random.Range(-38.0f, 38.0f)); };
    Mark(AddFloor(80));
    std::vector<NavigationCutter*> cutters;
    for (int i = 0; i < 300; ++i) {
        Collider& block = AddBlock(anywhere(), {random.Range(0.5f, 3.0f), random.Range(0.2f, 6.0f), 1});
        block.GetTransform().SetRotation(Quaternion::Euler(0, random.Range(0.0f, 360.0f), 0));
        Mark(block);
        // Every third of 300 gives 100 cutters, and 6000 frames at one per 60 switch off exactly
        // 100. These four numbers must change together, or the index below runs past the end.
        if (i % 3 == 0) {
            cutters.push_back(&AddCutter(anywhere(), 0.7f));
        }
    }
    struct Wanderer {
        PathAgent* Agent;
        int Deadline = 0;
    };
    std::vector<Wanderer> wanderers;
    for (int i = 0; i < 7; ++i) {
        wanderers.push_back({&AddAgent(anywhere())});
    }

    for (int frame = 0; frame < 6000; ++frame) {
        for (auto& [agent, deadline] : wanderers) {
            // A new agent has no path, so its deadline is set here before the assertion first
            // compares with it. This also runs again, with a fresh destination, while no path has
            // come in.
            if (!agent->HasPath() || agent->ReachedEndOfPath()) {
                const Vector3 destination = anywhere();
                agent->SetDestination(destination);
                const float seconds = Graph.FindPath(PositionOf(*agent), destination).Length() / agent->MaxSpeed;
                // A path of 10 seconds at full speed gets 10 * 1.3 + 2 = 15 seconds, turned into
                // frames.
                deadline = frame + RoundToInt((seconds * 1.3f + 2.0f) / FRAME);
            }
            ASSERT_LT(frame, deadline);
        }
        if (frame % 60 == 0) {
            cutters[frame / 60]->SetEnabled(false);
        }
        Step();
    }
}

} // namespace
