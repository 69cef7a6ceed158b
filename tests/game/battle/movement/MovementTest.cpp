/*
 * Moves one fighter by input, gravity and a jump pad and checks where it ends up and which way it
 * faces. The tests set the input or the position, let time run and compare the body's transform
 * with plain arithmetic. A pad built at the origin lies under the waiting fighter, so its throw
 * needs no walk.
 */
#include "engine/physics/CharacterBody.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/movement/JoystickMovement.h"
#include "game/battle/movement/JumpPads.h"
#include "game/support/CombatTest.h"

namespace {

using namespace Engine;
using namespace Game;

class FighterMovementTest : public Testing::CombatTest {
protected:
    /// At the origin, throwing 20 along x.
    AIJumpPad& AddPad()
    {
        return Make<AIJumpPad>([](AIJumpPad& link) {
            SceneObject& object = link.GetObject();
            object.Add<BoxCollider>().SetTrigger(true);
            auto& pad = object.Add<JumpPad>();
            // Both components share these children, so the spring and landing read through the
            // link are the pad's own.
            link.LandingPoint = pad.LandingPoint = object.AddChild("Landing", {20, 0, 0}).GetTransform();
            link.Spring = pad.Spring = object.AddChild("Spring").GetTransform();
        });
    }

    // Declared first, because the two members below are initialised from it.
    ActorHealth& Player = AddPlayer();
    JoystickMovement& Movement = Part<JoystickMovement>(Player);
    Transform& Body = Player.GetTransform();
};

TEST_F(FighterMovementTest, SpeedFollowsTheInputUpToTheStat)
{
    // {3, 3} is about 4.24 long but counts as 1, which gives the full 4.
    for (const auto& [input, speed] : {std::pair{Vector2{0.5f, 0}, 2.0f}, {{0, -1}, 4.0f}, {{3, 3}, 4.0f}}) {
        Movement.SetMoveInput(input);
        Settle();
        const Vector3 from = Body.Position();
        RunFor(1.0f);
        const Vector3 direction = Vector3(input.X, 0, input.Y).Normalized();
        EXPECT_NEAR(Movement.GetSpeed(), speed, 1e-3f);
        EXPECT_TRUE(Testing::Near(Body.Position() - from, direction * speed, 0.1f));
        EXPECT_TRUE(Testing::Near(Body.Forward(), direction, 0.01f));
    }
}

TEST_F(FighterMovementTest, StandingItTurnsToTheClosestEnemyWithoutStepping)
{
    AddBot({-3, 0, 0});
    RunFor(0.6f);
    EXPECT_TRUE(Testing::Near(Body.Forward(), {-1, 0, 0}, 0.01f));
    EXPECT_TRUE(Testing::Near(Body.Position(), {}, 0.05f));
}

TEST_F(FighterMovementTest, ItFallsToTheGround)
{
    Body.SetPosition({0, 4.9f, 0});
    RunFor(0.5f);
    // Half a second of free fall covers about 1.2.
    EXPECT_NEAR(Body.Position().Y, 3.8f, 0.2f);
    RunFor(1.0f);
    EXPECT_TRUE(Movement.Actor->IsGrounded());
}

TEST_F(FighterMovementTest, APadThrowsItAtTenUnitsASecondAndHandsBackControl)
{
    AIJumpPad& link = AddPad();
    EXPECT_FLOAT_EQ(link.Duration, 2.0f);
    EXPECT_EQ(link.End, link.LandingPoint);
    // Held during the whole flight, it must not act before the landing: z is still 0 after one
    // second, and the last half second at speed 4 adds about 1.9.
    Movement.SetMoveInput({0, 1});

    RunFor(1.0f);
    EXPECT_TRUE(Testing::Near(Body.Position(), {10, 3, 0}, 0.4f));
    EXPECT_TRUE(Testing::Near(link.Spring->LocalPosition(), {}));
    RunFor(1.5f);
    EXPECT_TRUE(Testing::Near(Body.Position(), {20, 0, 1.9f}, 0.3f));
}

TEST_F(FighterMovementTest, AFighterKilledInTheAirLiesWhereItLands)
{
    AddPad();
    RunFor(1.0f);
    Kill(Player);
    // The flight ends one second into the wait, so a body that still obeyed input would leave z 0.
    Movement.SetMoveInput({0, 1});
    RunFor(2.0f);
    EXPECT_TRUE(Testing::Near(Body.Position(), {20, 0, 0}));
}

} // namespace
