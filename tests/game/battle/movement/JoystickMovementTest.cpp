/*
 * Pushes an on-screen stick by set distances and reads the move input that reaches the fighter. A
 * row sets the state of control, moves the pointer and runs one frame before it compares.
 */
#include "game/battle/movement/JoystickMovement.h"

#include "engine/physics/CharacterBody.h"
#include "engine/physics/Rigidbody.h"
#include "game/progression/stats/StatControllerCore.h"
#include "support/UiTest.h"
#include "torvelin/joystick/TorvelinJoystick.h"

namespace {

using namespace Engine;
using namespace Game;

class NoStats final : public StatControllerCore {};

using JoystickMovementTest = Testing::UiTest;

TEST_F(JoystickMovementTest, TheStickSteersBeyondItsDeadZoneWhileThePlayerIsInControl)
{
    auto& movement = Make<JoystickMovement>([](JoystickMovement& made) {
        made.Actor = made.GetObject().Add<CharacterBody>();
        made.StatControllerController = made.GetObject().Add<NoStats>();
    });
    // The HUD comes after the fighter. The stick's range is 100.
    UiBlock& area = AddBlock(Screen, 1000, 1000);
    auto& stick = area.GetObject().Add<Torvelin::TorvelinJoystick>();
    stick.JoystickName = "Player";
    stick.Visuals = AddBlock(area, 200, 200);
    stick.Knob = AddBlock(*stick.Visuals, 50, 50);
    // Pressing at zero makes the later pointer position equal to the push, so 50 of 100 reads as
    // 0.5.
    PressAt({0, 0});
    stick.OnPress();

    // The order of the rows matters: the fifth centres the stick while movement is inactive and
    // still reads the 0.21 of the fourth. A kinematic body gets no input even at full push.
    const struct {
        bool IsActive;
        bool IsKinematic;
        float Push;
        float Input;
    } cases[] = {{false, false, 50, 0},    {true, false, 50, 0.5f}, {true, false, 19, 0}, {true, false, 21, 0.21f},
                 {false, false, 0, 0.21f}, {true, true, 100, 0},    {true, false, 100, 1}};

    for (const auto& row : cases) {
        movement.SetActive(row.IsActive);
        movement.Actor->GetRigidbody().SetKinematic(row.IsKinematic);
        MoveTo({row.Push, 0});
        Step();
        EXPECT_NEAR(movement.GetMoveInput().X, row.Input, 1e-3f) << row.Push;
    }
}

} // namespace
