/*
 * Runs one scene in which an agent, a climbing character, a fast trigger, falling blocks and an
 * arm rig are all simulated together, then runs it again and expects the same positions. RunCourse
 * builds the scene and sends the agent around a wall, straight back, and over a link that Jumper
 * handles. On the way WidestDetour steps the frames and adds the tracked positions to _trace. The
 * two runs are compared without any tolerance, so everything that steers the scene has to start
 * over with Relaunch.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/RigConstraints.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationGraph.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/CharacterBody.h"
#include "support/EngineTest.h"
#include "support/TestScenery.h"

namespace {

using namespace Engine;
using namespace Testing;

constexpr Vector3 GRIP{0.8f, 1.5f, 0.6f}; ///< In the agent's space.

/// Carries the agent beside it over a link, switched off on the way.
class Jumper final : public Component {
public:
    int Jumps = 0;

private:
    void Enabled() override
    {
        GetComponent<PathAgent>()->SetLinkHandler(*this, [this](Ref<NavigationLink> link) { return Jump(link); });
    }

    // The link is taken by value, so the coroutine keeps its own Ref across the wait.
    Routine Jump(Ref<NavigationLink> link)
    {
        ++Jumps;
        GetComponent<PathAgent>()->SetEnabled(false);
        co_await Seconds(0.5f);
        // The agent is moved while switched off, and switched on again once it stands at the far
        // end.
        GetTransform().SetPosition(link->EndPosition());
        GetComponent<PathAgent>()->SetEnabled(true);
    }
};

/// Physics, navigation and a rig at work together in one scene.
class ObstacleCourseTest : public EngineTest {
protected:
    /// Runs the course, and returns where everything was on every frame.
    std::vector<Vector3> RunCourse()
    {
        BuildGround();
        auto& cutter = Make<NavigationCutter>([](NavigationCutter& wall) {
            wall.Shape = NavigationCutter::Form::Box;
            // The wall reaches from z = -5 to z = 5 across the agent's way, which is why the
            // detour must exceed 5.
            wall.Size = {1, 2, 10};
        });
        auto& agent = Make<PathAgent>();
        agent.GetTransform().SetPosition({-6, 0, 0});
        auto& jumper = agent.GetObject().Add<Jumper>();

        const TwoBoneIKConstraint& arm = AddArm(agent.GetObject());

        auto& climber = Make<CharacterBody>();
        climber.GetTransform().SetPosition({-14, 0, 0});
        climber.SetPlanarVelocity({0, 0, 3});

        auto& bullet = AddCollider<SphereCollider>("Bullet", {0, 1, -100}, 0.1f);
        bullet.SetTrigger(true);
        auto& target =
            AddCollider<BoxCollider>("Target", {0, 1, -15}, Vector3(2, 1, 0.05f)).GetObject().Add<ContactLog>();

        // Assigning drops what an earlier run tracked.
        _tracked = {agent.GetTransform(), climber.GetTransform(), arm.Mid};
        for (int i = 0; i < 6; ++i) {
            // Blocks of height 1 start 1.2 apart, each shifted by 0.1, so they fall and knock into
            // one another. The random offset has to repeat for the runs to agree.
            const Vector3 place{14 + Random::Range(0.0f, 1.5f), 1 + 1.2f * i, -14 + 0.1f * i};
            _tracked.emplace_back(AddBlock(place, {1, 1, 1}).GetObject().Add<Rigidbody>().GetTransform());
        }

        agent.SetDestination({6, 0, 0});
        // The bullet moves 7 a frame, from z = -16 to z = -9, and so jumps over the target, 0.05
        // thick at z = -15. Still, one entry and one exit must be logged.
        EXPECT_GT(WidestDetour(agent, [&] { bullet.GetTransform().Translate({0, 0, 7}); }), 5.0f);
        EXPECT_EQ(target.Lines, (std::vector<std::string>{"+Bullet", "-Bullet"}));
        EXPECT_NEAR(climber.GetTransform().Position().Y, 2.0f, 0.01f);
        climber.SetPlanarVelocity({});

        cutter.GetObject().SetActive(false);
        agent.SetDestination({-6, 0, 0});
        EXPECT_LT(WidestDetour(agent), 0.5f);

        agent.SetDestination({44, 0, 0});
        WidestDetour(agent);
        EXPECT_EQ(jumper.Jumps, 1);
        EXPECT_TRUE(Near(arm.Tip->Position(), agent.GetTransform().TransformPoint(GRIP)));
        // Hands the trace over and leaves an empty one for the next run.
        return std::exchange(_trace, {});
    }

private:
    void BuildGround()
    {
        Make<NavigationGraph>();
        for (Collider* ground : {&AddFloor(), &AddBlock({42, -0.5f, 0}, {10, 1, 10}),
                                 &AddRamp({-14, 0, 2}, {-14, 2, 7}), &AddBlock({-14, 1, 13}, {4, 2, 12})}) {
            ground->GetObject().Add<NavigationSource>();
        }
        auto& link = Make<NavigationLink>();
        // The landing is an offset from the link: (16, 0, 4) + (24, 0, -4) = (40, 0, 0), on the
        // block beyond the floor.
        link.GetTransform().SetPosition({16, 0, 4});
        link.End = link.GetObject().AddChild("Landing", {24, 0, -4}).GetTransform();
    }

    /// Two bones that point forward at rest, and reach for GRIP.
    static TwoBoneIKConstraint& AddArm(SceneObject& body)
    {
        body.Add<Animator>();
        body.Add<Rig>();
        auto& arm = body.Add<TwoBoneIKConstraint>();
        arm.Root = body.AddChild("Shoulder", {0, 1, 0}).GetTransform();
        arm.Mid = arm.Root->GetObject().AddChild("Elbow", {0, 0, 1}).GetTransform();
        arm.Tip = arm.Mid->GetObject().AddChild("Hand", {0, 0, 1}).GetTransform();
        // The grip is about 1.12 from the shoulder and the two bones reach 2, so the elbow has to
        // bend.
        arm.Target = body.AddChild("Grip", GRIP).GetTransform();
        return arm;
    }

    /// Runs until the agent has arrived, and tells how far it strayed from the x axis.
    float WidestDetour(
        const PathAgent& agent, const std::function<void()>& eachFrame = [] {})
    {
        float widest = 0.0f;
        int framesLeft = 600;
        // Steps before it asks, so that an arrival from the walk before is not taken for this one.
        do {
            eachFrame();
            Step();
            widest = std::max(widest, std::abs(agent.GetTransform().Position().Z));
            for (const Ref<Transform>& transform : _tracked) {
                _trace.push_back(transform->Position());
            }
        } while (!agent.ReachedDestination() && --framesLeft > 0);
        EXPECT_GT(framesLeft, 0);
        return widest;
    }

    std::vector<Ref<Transform>> _tracked;
    std::vector<Vector3> _trace;
};

TEST_F(ObstacleCourseTest, IsMasteredAndRepeatsBitForBit)
{
    const std::vector<Vector3> first = RunCourse();
    Relaunch();
    EXPECT_TRUE(RunCourse() == first);
}

} // namespace
