/*
 * Checks rigid bodies and the character body against results that can be worked out by hand. The
 * rigid body tests drop, push, blast and chain crates and limbs. The character tests share a floor
 * and a body driven by Walker, which sets the velocity on every physics step while the test merely
 * changes Pace and runs the clock. Many of the expected positions follow from the character's
 * radius of 0.5 and a physics step of 0.02 seconds.
 */
#include "engine/physics/CharacterBody.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"
#include "support/TestScenery.h"

namespace {

using namespace Engine;
using namespace Testing;

using RigidbodyTest = EngineTest;

Rigidbody& AddCrate(Vector3 position) { return AddBlock(position, {1, 1, 1}).GetObject().Add<Rigidbody>(); }

TEST_F(RigidbodyTest, FallsOnceReleasedAndRestsUntilItsSupportGoes)
{
    Collider& floor = AddFloor();
    Rigidbody& crate = AddCrate({0, 3, 0});
    auto& log = crate.GetObject().Add<ContactLog>();
    crate.SetKinematic(true);
    RunFor(0.5f);
    EXPECT_EQ(crate.Position().Y, 3.0f);

    crate.SetKinematic(false);
    RunFor(5);
    EXPECT_TRUE(Near(crate.Position(), {0, 0.5f, 0}, 0.05f));
    // One entry for the whole rest: the contact must not end and begin again while the crate
    // settles.
    EXPECT_EQ(log.Lines, std::vector<std::string>{"[Floor"});
    EXPECT_TRUE(Near(log.LastCollision.Normal, Vector3::Up(), 0.05f));

    floor.GetObject().Destroy();
    RunFor(1);
    EXPECT_LT(crate.Position().Y, -3.0f);
    EXPECT_EQ(log.Lines.back(), "]Floor");
}

TEST_F(RigidbodyTest, ForceModesDifferByMassAndStepTime)
{
    // With 100 on a mass of 4 and a step of 0.02: a force gives 100 * 0.02 / 4 = 0.5, an
    // acceleration 100 * 0.02 = 2, an impulse 100 / 4 = 25, a velocity change 100. Without gravity
    // or drag to speak of, the distance after one second equals the speed.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5f},
                                                 {ForceMode::Acceleration, 2.0f},
                                                 {ForceMode::Impulse, 25.0f},
                                                 {ForceMode::VelocityChange, 100.0f}};
    for (const auto& [mode, speed] : cases) {
        auto& body = Make<Rigidbody>();
        body.UseGravity = false;
        body.SetMass(4);
        body.AddForce({100, 0, 0}, mode);
        RunFor(1);
        EXPECT_NEAR(body.Position().X, speed, speed * 0.04f);
    }
}

TEST_F(RigidbodyTest, AnExplosionFadesToNothingAtItsRadius)
{
    Rigidbody& near = AddCrate({-1, 0, 0});
    Rigidbody& beyond = AddCrate({5, 0, 0});
    near.AddExplosionForce(8, {}, 4, ForceMode::Impulse);
    beyond.AddExplosionForce(8, {}, 4, ForceMode::Impulse);
    // At distance 1 of radius 4 three quarters of the strength are left: 8 * (1 - 1 / 4) = 6, on a
    // mass of 1.
    EXPECT_TRUE(Near(near.Velocity(), {-6, 0, 0}));
    EXPECT_EQ(beyond.Velocity(), Vector3());
}

TEST_F(RigidbodyTest, OnlyAContinuousBodyIsStoppedByAThinWall)
{
    AddBlock({0, 0, 10}, {20, 20, 0.1f});
    for (const auto mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous}) {
        Rigidbody& crate = AddCrate({});
        crate.SetCollisionMode(mode);
        // At 200 the crate moves 4 in a step, from z = 8 to z = 12, and so clears the wall without
        // ever overlapping it at the end of a step.
        crate.SetVelocity({0, 0, 200});
        RunFor(0.2f);
        EXPECT_EQ(crate.Position().Z < 10, mode == CollisionDetectionMode::Continuous);
    }
}

TEST_F(RigidbodyTest, JointsHoldNestedLimbsWithinTheirSwing)
{
    Ref<Rigidbody> limb = Make<Rigidbody>();
    limb->SetKinematic(true);
    for (int i = 0; i < 2; ++i) {
        const auto build = [&](SceneObject& next) {
            next.GetTransform().SetLocalPosition({1, 0, 0});
            next.Add<BoxCollider>(Vector3(0.8f, 0.2f, 0.2f), Vector3(0.5f, 0, 0));
            auto& joint = next.Add<Joint>();
            // Joins the new limb to the one before and makes the new one current in the same
            // stroke, so the drag below goes to the new limb.
            joint.ConnectedBody = std::exchange(limb, next.Add<Rigidbody>());
            joint.SwingLimit = 30;
            limb->Drag = 2;
        };
        Build("Limb", build, &limb->GetTransform());
    }
    RunFor(4);
    // The first limb hangs 30 degrees down, which puts the second at x = 1 + cos 30 = 1.866, y =
    // -sin 30 = -0.5. The second swings 30 further, 60 in all.
    EXPECT_TRUE(Near(limb->Position(), {1.866f, -0.5f, 0}, 0.1f));
    EXPECT_NEAR(Angle(limb->GetTransform().Right(), Vector3::Right()), 60.0f, 6.0f);
}

/// Walks its body as a game would: a steady pace, and gravity while in the air.
class Walker final : public Component {
public:
    Vector3 Pace;

private:
    void FixedUpdate() override
    {
        CharacterBody& body = *GetComponent<CharacterBody>();
        body.SetPlanarVelocity(Pace);
        // Gravity is added to the present fall speed, and while grounded the vertical velocity is
        // left as it is.
        if (!body.IsGrounded()) {
            body.SetVerticalVelocity(body.VerticalVelocity() + Physics::GRAVITY.Y * Time::Delta());
        }
    }
};

class CharacterBodyTest : public EngineTest {
protected:
    Vector3 Position() const { return Body.GetTransform().Position(); }

    Collider& Floor = AddFloor(80);
    CharacterBody& Body = Make<CharacterBody>();
    Walker& Legs = Body.GetObject().Add<Walker>();
};

TEST_F(CharacterBodyTest, KeepsItsPaceAndItsFootingUpAndDownARampAndStandsStillOnIt)
{
    auto& ramp = AddCollider<MeshCollider>("Ramp", {0, 0, 2});
    ramp.SetMesh({{-2, 0, 0}, {2, 0, 0}, {-2, 5, 10}, {2, 5, 10}}, {0, 2, 1, 1, 2, 3});
    for (const bool isConvex : {false, true}) {
        ramp.SetConvex(isConvex);
        // Up first and then down: each walk starts where the last one ended, and the way down
        // brings the body back for the next shape.
        for (const float pace : {8.0f, -8.0f}) {
            Legs.Pace = {0, 0, pace};
            for (int frame = 0; frame < 60; ++frame) {
                Step();
                ASSERT_TRUE(frame < 2 || Body.IsGrounded()) << frame;
            }
            Legs.Pace = {};
            RunFor(1);
            // A second at pace 8 leads to z = 8. The ramp starts at z = 2 and rises 1 in 2, so the
            // height there is 3.
            EXPECT_TRUE(Near(Position(), pace > 0 ? Vector3(0, 3, 8) : Vector3(), 0.25f));
        }
    }
}

TEST_F(CharacterBodyTest, SlidesAlongWallsAndCannotClimbSteepOnes)
{
    AddBlock({0, 1, 3}, {40, 2, 0.1f});
    AddRamp({10, 0, 1}, {12, 5, 1});
    Legs.Pace = {4, 0, 30};
    RunFor(1);
    // The wall's face is at 2.95, less the radius 2.45. The pace along the wall is kept: 4 in one
    // second.
    EXPECT_TRUE(Near(Position(), {4, 0, 2.45f}, 0.15f));
    RunFor(3);
    // Unhindered, x would be 16 by now; the slope that rises 5 over 2 from x = 10 must hold the
    // body without lifting it.
    EXPECT_LT(Position().X, 10.0f);
    EXPECT_NEAR(Position().Y, 0.0f, 0.01f);
}

TEST_F(CharacterBodyTest, CannotForceItselfIntoANarrowingGapAndGetsOutAgain)
{
    for (const float side : {1.0f, -1.0f}) {
        // The inner faces are 1 apart at z = 5, as wide as the body, and the turn brings them
        // closer beyond that, so the body should stick there.
        AddBlock({0.55f * side, 1, 5}, {0.1f, 2, 10}).GetTransform().Rotate({0, -3 * side, 0});
    }
    Legs.Pace = {0, 0, 8};
    RunFor(2);
    EXPECT_NEAR(Position().Z, 5.0f, 0.3f);
    Legs.Pace = {0, 0, -8};
    RunFor(1);
    EXPECT_LT(Position().Z, -2.0f);
}

TEST_F(CharacterBodyTest, IsDrawnEvenlyBetweenSteps)
{
    Legs.Pace = {6, 0, 0};
    Step(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = Position().X;
        Step();
        // A physics step moves the body 0.12 at once. The drawn position has to spread that over
        // the frames, or some would show a jump and others none.
        EXPECT_NEAR(Position().X - before, 6 * FRAME, 1e-3f);
    }
}

TEST_F(CharacterBodyTest, CarriesOnFromWhereAJumpPutItAndSlipsOffHeads)
{
    AddCollider<CapsuleCollider>("Rival", {20, 1, 0}).GetObject().Add<Rigidbody>().SetKinematic(true);
    Step(5);
    Body.GetRigidbody().SetKinematic(true);
    Body.GetTransform().SetPosition({20, 4, 0});
    Step(5);
    EXPECT_EQ(Position(), Vector3(20, 4, 0));

    Body.GetRigidbody().SetKinematic(false);
    RunFor(2);
    EXPECT_TRUE(Body.IsGrounded());
    EXPECT_NEAR(Position().Y, 0.0f, 0.01f);
    // Dropped on the middle of the rival's head, the body must slide off and end beside it, two
    // radii from its centre.
    EXPECT_NEAR(Distance(Position(), {20, 0, 0}), 1.0f, 0.1f);
}

TEST_F(CharacterBodyTest, LeavesABlockItWasPutInside)
{
    AddBlock({1, 2, 0}, {3, 4, 8});
    RunFor(0.5f);
    // The block's nearest face is at x = -0.5, and the radius takes the body on to -1.
    EXPECT_TRUE(Near(Position(), {-1, 0, 0}, 0.05f));
}

} // namespace
