/*
 * Presses, drags and releases a simulated finger on a joystick and checks what it reads and where
 * its parts are drawn. The fixture connects the gesture's notices to the stick, so the tests only
 * move the finger. A drag is measured from the point of the press, divided by half the size of the
 * visuals and limited to length 1.
 */
#include "torvelin/joystick/TorvelinJoystick.h"

#include "engine/ui/GestureRecognizer.h"
#include "support/UiTest.h"
#include "torvelin/buttons/PressReleaseGesture.h"
#include "torvelin/events/GameEvent.h"

using namespace Engine;
using namespace Torvelin;

namespace {

class TorvelinJoystickTest : public Testing::UiTest {
protected:
    TorvelinJoystickTest()
    {
        Area.GetObject().Add<GestureRecognizer>();
        Stick.JoystickName = "Player";
        Stick.HideVisualsWhenNotPressed = true;
        Stick.Visuals = AddBlock(Area, 400, 200);
        Stick.Knob = AddBlock(*Stick.Visuals, 50, 50);
        Gestures.OnPressed.Connect(Stick, &TorvelinJoystick::OnPress);
        Gestures.OnReleased.Connect(Stick, &TorvelinJoystick::OnRelease);
    }

    ::testing::AssertionResult Reads(float x, float y) const
    {
        return Testing::Near({Stick.GetPosition().X, Stick.GetPosition().Y, 0}, {x, y, 0});
    }

    // Declared before the stick and the gestures, because both are added to this object while the
    // members are initialised in order.
    UiBlock& Area = AddBlock(Screen, Length::Percent(1), Length::Percent(0.75f)).SetAlignment(Align::Bottom);
    TorvelinJoystick& Stick = Area.GetObject().Add<TorvelinJoystick>();
    PressReleaseGesture& Gestures = Area.GetObject().Add<PressReleaseGesture>();
};

TEST_F(TorvelinJoystickTest, TheBaseJumpsUnderTheFingerAndTheKnobFollowsToTheRim)
{
    PressAt({100, -500});
    EXPECT_LT(Distance(CenterOf(*Stick.Visuals), {100, -500}), 0.1f);
    EXPECT_TRUE(Reads(0, 0));

    MoveTo({150, -450});
    // The visuals are 400 by 200, so 50 units are 50 / 200 across but 50 / 100 up.
    EXPECT_TRUE(Reads(0.25f, 0.5f));
    MoveTo({-500, -100});
    // The offset (-600, 400) scales to (-3, 4), of length 5, so it is cut to (-0.6, 0.8). The knob
    // then stands -0.6 * 200 = -120 across and 0.8 * 100 = 80 up from the base.
    EXPECT_TRUE(Reads(-0.6f, 0.8f));
    EXPECT_LT(Distance(CenterOf(*Stick.Knob), {100 - 120, -500 + 80}), 0.1f);

    ReleaseAt({-500, -100});
    EXPECT_TRUE(Reads(0, 0));
    EXPECT_FALSE(Stick.Visuals->GetObject().IsActiveSelf());
}

TEST_F(TorvelinJoystickTest, LosingFocusOrBeingSwitchedOffLetsGo)
{
    const std::function<void()> interruptions[] = {[&] { App().SetFocus(false); }, [&] { Stick.SetEnabled(false); }};
    for (const auto& interrupt : interruptions) {
        PressAt({0, 0});
        MoveTo({300, 0});
        ASSERT_TRUE(Reads(1, 0));
        interrupt();
        Step();
        EXPECT_TRUE(Reads(0, 0));
        App().SetFocus(true);
        ReleaseAt({300, 0});
    }
    // The second interruption left the stick disabled, so a new press and drag must not move it.
    PressAt({0, 0});
    MoveTo({300, 0});
    EXPECT_TRUE(Reads(0, 0));
}

TEST_F(TorvelinJoystickTest, ItIsFoundByNameWhileItLivesAndStartsTheLevelOnce)
{
    auto& handler = Make<JoystickLevelStartHandler>();
    handler.LevelStartEvent = &Assets::Add<GameEvent>("Start");
    int starts = 0;
    handler.LevelStartEvent->OnRaise.Connect(*this, [&] { ++starts; });
    Gestures.OnPressed.Connect(handler, &JoystickLevelStartHandler::CheckFirstTouch);
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_EQ(starts, 1);

    EXPECT_EQ(TorvelinJoystick::GetJoystick("Player").Get(), &Stick);
    Area.GetObject().DestroyImmediately();
    EXPECT_FALSE(TorvelinJoystick::GetJoystick("Player"));
}

} // namespace
