/*
 * Drives buttons, toggles and the click overlay with a simulated finger and checks clicks, sounds,
 * vibration and looks. The fixture's button lies 300 units right of the middle and counts its
 * clicks, which leaves the middle free for a test's own block. Taps go through real layout and
 * input, so what is covered or switched off matters. Animated effects are read after enough time
 * has run.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/GestureRecognizer.h"
#include "support/RecordingBridge.h"
#include "support/SfxRecorder.h"
#include "support/UiTest.h"
#include "torvelin/buttons/ClickOverlay.h"
#include "torvelin/buttons/TorvelinToggle.h"
#include "torvelin/haptics/HapticsInitializer.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Torvelin;

namespace {

class ButtonsTest : public Testing::UiTest {
protected:
    ButtonsTest()
    {
        Button.OnClick.Connect(*this, [this] { ++Clicks; });
    }

    TorvelinButton& Button = AddBlock(Screen, 200, 200).SetPosition({300, 0}).GetObject().Add<TorvelinButton>();
    const Vector2 OnButton{300, 0};
    int Clicks = 0;
};

TEST_F(ButtonsTest, ATapClicksSoundsAndVibratesOnceHoweverOftenTheButtonWasEnabled)
{
    auto& bridge = NativeBridge::Install<Testing::RecordingBridge>();
    Testing::SfxRecorder sounds;
    HapticsInitializer::Instance();
    Haptics::SetActive(true);
    // Enabling the button again must not connect its handlers a second time, or one tap would
    // click, sound and vibrate twice.
    Button.GetObject().SetActive(false);
    Button.GetObject().SetActive(true);
    Step();

    Tap(OnButton);

    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(sounds.Played, std::vector<std::string>{"ButtonClick"});
    EXPECT_EQ(std::ranges::count(bridge.Calls, "createOneShot(60, 60)"), 1);
}

TEST_F(ButtonsTest, EitherSwitchDimsTheButtonAndStopsItsClicks)
{
    for (const auto setSwitch : {&TorvelinButton::SetInteractable, &TorvelinButton::SetButtonActive}) {
        // Off comes first and on second, so each switch is shown to restore the button and leaves
        // it on for the next switch.
        for (const bool isOn : {false, true}) {
            Clicks = 0;
            std::invoke(setSwitch, Button, isOn);
            Tap(OnButton);
            EXPECT_EQ(Clicks, isOn ? 1 : 0);
            EXPECT_EQ(Button.GetComponent<ClipMask>()->Tint.R, isOn ? 1.0f : 0.5f);
        }
    }
}

TEST_F(ButtonsTest, AButtonSwitchedOffBeforeItWakesStaysOff)
{
    SceneObject& object = AddBlock(Screen, 200, 200).GetObject();
    // The object is inactive before the button is added, so the switch is thrown on a button that
    // has not woken. Waking must neither reset it nor add a second ClipMask.
    object.SetActive(false);
    auto& button = object.Add<TorvelinButton>();
    button.OnClick.Connect(*this, [&] { ++Clicks; });
    button.SetInteractable(false);
    object.SetActive(true);

    // The block is centred here and reaches 100 units to each side, short of the fixture's button,
    // which begins at 200.
    Tap({0, 0});

    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(object.GetComponents<ClipMask>().size(), 1U);
}

TEST_F(ButtonsTest, APressShrinksTheButtonUntilItIsReleasedOrHidden)
{
    const auto scale = [&] { return Button.GetTransform().LocalScale().X; };
    // The second press arrives while the first press and release are still animating. The scale
    // must settle at 0.95, with no leftover release pulling it back to 1.
    PressAt(OnButton);
    ReleaseAt(OnButton);
    PressAt(OnButton);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(scale(), 0.95f);

    // Hiding the button takes the place of a release that never comes.
    Button.GetObject().SetActive(false);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST_F(ButtonsTest, AToggleWritesItsFlagBeforeItsEventAndSetFiresNoEvent)
{
    auto& flag = Assets::Add<BoolRef>("Flag");
    SceneObject& object = AddBlock(Screen, 200, 200).GetObject();
    const auto& animator = object.Add<Animator>();
    auto& toggle = object.Add<TorvelinToggle>();
    toggle.Type = ToggleType::RefValue;
    toggle.Reference = &flag;
    std::string trace;
    flag.OnValueChanged.Connect(*this, [&] { trace += flag.Value() ? "1;" : "0;"; });
    toggle.OnToggleOn.Connect(*this, [&] { trace += "on;"; });
    toggle.OnToggleOff.Connect(*this, [&] { trace += "off;"; });

    // Sets the flag to true, traced as "1;", and fires no "on;". The two toggles that follow trace
    // the flag before their event: "0;off;" and then "1;on;".
    toggle.Set(true);
    toggle.Toggle();
    toggle.Toggle();

    EXPECT_EQ(trace, "1;0;off;1;on;");
    EXPECT_TRUE(animator.GetBool("IsOn"));
}

TEST_F(ButtonsTest, TheOverlayFadesInOverItsTargetAndForwardsAClickEvenToAButtonThatIsOff)
{
    Ref<ClickOverlayController> overlay;
    // The parts refer to one another, so they are all added and linked within one build.
    SceneObject& root = Build(
        "Overlay",
        [&](SceneObject& object) {
            const auto& block = object.Add<UiBlock>();
            object.Add<ClipMask>();
            overlay = object.Add<ClickOverlayController>();
            overlay->OverlayContent = AddBlock(block, 200, 200);
            overlay->OverlayButton = AddBlock(*overlay->OverlayContent, 200, 200);
            overlay->OverlayButton->GetObject().Add<GestureRecognizer>();
            overlay->Hand = AddBlock(block, 50, 50);
            overlay->ClipmaskOnEnableFx = object.Add<ClipmaskOnEnableFx>();
            overlay->ClipmaskOnEnableFx->Hand = overlay->Hand->GetObject();
        },
        &Screen.GetTransform());
    int clicksWhenNotified = 0;
    // Keeps the button's click count as it was when the overlay's event fired; 1 means that the
    // button was clicked first.
    overlay->OnClick.Connect(*this, [&] { clicksWhenNotified = Clicks; });
    overlay->SetTargetButton(Button);
    // The button would ignore a tap of its own now, so the click it gets must come from the
    // overlay.
    Button.SetInteractable(false);

    // Long enough for the fade to finish and for the hand to be over the target.
    RunFor(0.6f);
    EXPECT_EQ(root.GetComponent<ClipMask>()->Tint, Color::White());
    EXPECT_EQ(CenterOf(*overlay->Hand), OnButton);
    Tap(OnButton);

    EXPECT_EQ(clicksWhenNotified, 1);
    // The overlay hides itself after the click.
    EXPECT_FALSE(root.IsActiveSelf());
}

} // namespace
