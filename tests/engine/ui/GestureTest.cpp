/*
 * Plays presses, moves and releases and checks which blocks hear them, and how scrollers, clip
 * masks and transition guards change that. Listen writes a block's signals into one string with a
 * name in front, and Heard hands that string over and empties it, so an expectation covers just
 * what came since the last. Positions are in layout units from the centre of the screen.
 */
#include "engine/scene/Input.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/GestureRecognizer.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/TransitionGuard.h"
#include "engine/ui/UiBlock2D.h"
#include "engine/ui/UiQueries.h"
#include "support/UiTest.h"

using namespace Engine;

namespace {

class UiGestureTest : public Testing::UiTest {
protected:
    UiBlock& AddButton(const UiBlock& parent, float width, float height)
    {
        UiBlock& block = AddBlock(parent, width, height);
        block.GetObject().Add<GestureRecognizer>();
        return block;
    }

    void Listen(UiBlock& block, const std::string& name = "")
    {
        // The name is copied into the handlers, because they run after this call has returned.
        block.OnPress.Connect(*this, [=, this] { _heard += name + "press "; });
        block.OnRelease.Connect(*this, [=, this] { _heard += name + "release "; });
        block.OnClick.Connect(*this, [=, this] { _heard += name + "click "; });
        block.OnCancel.Connect(*this, [=, this] { _heard += name + "cancel "; });
    }

    std::string Heard() { return std::exchange(_heard, {}); }

    /// 1000 units high, holding a button of 3000.
    Scroller& AddScroller()
    {
        // 3000 units of content in a view of 1000 let the offset rest between 0 and -2000.
        UiBlock& view = AddBlock(Screen, 1000, 1000).SetLayout({.Axis = Axis::Y});
        Listen(AddButton(view, 1000, 3000));
        return view.GetObject().Add<Scroller>();
    }

    /// A guarded panel 600 units wide has just closed in the middle, over a button "beneath-" that fills the screen:
    /// for a moment nothing takes a tap where it was, not even what it uncovered; beside it, taps go on.
    void ExpectClosingOver600Units()
    {
        // The panel reached 300 units to either side, so 0 and 250 lie where it was and 500 beside
        // it. Callers need an empty log, and the first two taps have to fit into CLOSING_SECONDS.
        Tap({0, 0});
        Tap({250, 0});
        EXPECT_EQ(Heard(), "");
        EXPECT_TRUE(TransitionGuard::IsAnySettling());
        Tap({500, 0});
        EXPECT_EQ(Heard(), "beneath-press beneath-release beneath-click ");
        RunFor(TransitionGuard::CLOSING_SECONDS);
        EXPECT_FALSE(TransitionGuard::IsAnySettling());
        Tap({0, 0});
        EXPECT_EQ(Heard(), "beneath-press beneath-release beneath-click ");
    }

private:
    std::string _heard;
};

TEST_F(UiGestureTest, APressEndsInAClickOnlyOverItsButton)
{
    UiBlock& button = AddButton(Screen, 200, 200);
    Listen(button);
    Tap({90, 0});
    EXPECT_EQ(Heard(), "press release click ");
    PressAt({0, 0});
    // The button ends at 100, so the press is released without a click.
    ReleaseAt({300, 0});
    EXPECT_EQ(Heard(), "press release ");
    PressAt({0, 0});
    Input::Push({PointerEvent::Kind::Cancel, Input::PointerPosition()});
    Step();
    EXPECT_EQ(Heard(), "press cancel ");

    PressAt({0, 0});
    // Switching the recognizer off during a press cancels it; the release and the tap that follow
    // go unheard.
    button.GetComponent<GestureRecognizer>()->SetEnabled(false);
    ReleaseAt({0, 0});
    Tap({0, 0});
    EXPECT_EQ(Heard(), "press cancel ");
}

TEST_F(UiGestureTest, GesturesBubbleAsFarAsTheNextButton)
{
    UiBlock& outer = AddButton(Screen, 800, 800);
    UiBlock& group = AddBlock(outer, 400, 400);
    AddButton(group, 200, 200);
    Listen(outer, "outer-");
    Listen(group, "group-");
    // The innermost button takes the tap. Its signals reach the plain group and stop short of
    // outer, which is a button itself.
    Tap({0, 0});
    EXPECT_EQ(Heard(), "group-press group-release group-click ");
    // 150 is beyond the inner button but still on the group. The nearest button upwards is outer,
    // and signals travel up from there, not down to the group.
    Tap({150, 0});
    EXPECT_EQ(Heard(), "outer-press outer-release outer-click ");
}

TEST_F(UiGestureTest, AHandlerMayDestroyItsButton)
{
    UiBlock& button = AddButton(Screen, 200, 200);
    Listen(Screen);
    // The press still bubbles to the screen once its button is gone, but no release or cancel
    // follows, and the second tap finds nothing to press.
    button.OnPress.Connect(*this, [&] { button.GetObject().DestroyImmediately(); });
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_EQ(Heard(), "press ");
}

TEST_F(UiGestureTest, TouchesFollowScaleTurnClippingAndSortOrder)
{
    UiBlock& frame = AddBlock(Screen, 300, 300);
    UiBlock& button = AddButton(frame, 400, 100);
    button.GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    // Turned and doubled, 400 by 100 covers 200 by 800, that is 100 sideways and 400 upwards from
    // the centre: (90, 390) hits and (110, 0) misses.
    button.GetTransform().SetLocalScale(2);
    const auto hit = [](float x, float y) { return UiQueries::HitTest(ScreenSpace::WorldToScreen({x, y, 0})).Get(); };
    EXPECT_EQ(hit(90, 390), &button);
    EXPECT_EQ(hit(110, 0), nullptr);
    // The mask cuts the button off at 150 units from the centre, far below 390.
    frame.GetObject().Add<ClipMask>();
    EXPECT_EQ(hit(90, 390), nullptr);

    ScreenSpace& dimmer = Make<ScreenSpace>();
    dimmer.BlocksTouches = true;
    EXPECT_EQ(hit(0, 0), &dimmer);
    EXPECT_TRUE(UiQueries::TappableBlocks().empty());
    dimmer.SortOrder = -1;
    EXPECT_EQ(UiQueries::TappableBlocks(), std::vector<Ref<UiBlock>>{button});
}

TEST_F(UiGestureTest, NothingIsPressedWhileTheEventSystemIsOff)
{
    Listen(AddButton(Screen, 200, 200));
    Make<InputEventSystem>().SetEnabled(false);
    Tap({0, 0});
    EXPECT_EQ(Heard(), "");
}

TEST_F(UiGestureTest, APanelTakesNoTapsWhileItOpensOrCloses)
{
    Listen(AddButton(Screen, 1242, 2688), "beneath-");
    // A panel that is itself a button, as a banner that a tap sends away.
    UiBlock& panel = AddButton(Screen, 600, 600);
    Listen(panel, "sheet-");
    Listen(AddButton(panel, 200, 200), "panel-");
    panel.GetObject().Add<TransitionGuard>();
    panel.GetObject().SetActive(false);
    RunFor(TransitionGuard::CLOSING_SECONDS);

    // Opening: the panel's area takes every tap and passes none on; beside it, taps go on as ever.
    panel.GetObject().SetActive(true);
    // 0 lies on the inner button and 250 on the panel itself; neither of them is heard, nor is the
    // button beneath.
    Tap({0, 0});
    Tap({250, 0});
    Tap({500, 0});
    EXPECT_EQ(Heard(), "beneath-press beneath-release beneath-click ");
    RunFor(TransitionGuard::OPENING_SECONDS);
    Tap({0, 0});
    EXPECT_EQ(Heard(), "panel-press panel-release panel-click ");

    panel.GetObject().SetActive(false);
    ExpectClosingOver600Units();
}

TEST_F(UiGestureTest, APanelDestroyedAsItClosesStillKeepsTapsOffWhereItWas)
{
    Listen(AddButton(Screen, 1242, 2688), "beneath-");
    UiBlock& panel = AddButton(Screen, 600, 600);
    panel.GetObject().Add<TransitionGuard>();
    RunFor(TransitionGuard::OPENING_SECONDS);
    panel.GetObject().Destroy();
    Step();
    // The place has to be remembered apart from the panel, which is gone by now.
    ExpectClosingOver600Units();
}

TEST_F(UiGestureTest, APanelBuiltHiddenKeepsNoTapsOffWhereItWouldLie)
{
    Listen(AddButton(Screen, 1242, 2688), "beneath-");
    UiBlock& panel = AddButton(Screen, 600, 600);
    panel.GetObject().Add<TransitionGuard>();
    panel.GetObject().SetActive(false);
    // No frame has run with the panel open, so hiding it leaves no place to guard.
    EXPECT_FALSE(TransitionGuard::IsAnySettling());
    Tap({0, 0});
    EXPECT_EQ(Heard(), "beneath-press beneath-release beneath-click ");
}

TEST_F(UiGestureTest, WhereAPanelClosedIsForgottenOnceTheWindowChangesShape)
{
    Listen(AddButton(Screen, 3000, 3000), "beneath-");
    UiBlock& panel = AddButton(Screen, 600, 600);
    panel.GetObject().Add<TransitionGuard>();
    RunFor(TransitionGuard::OPENING_SECONDS);
    panel.GetObject().SetActive(false);
    App().SetScreenSize({App().ScreenSize().X * 1.5f, App().ScreenSize().Y});
    // CLOSING_SECONDS have not been waited out, yet the tap goes through, because the change of
    // shape drops the remembered place.
    Tap({0, 0});
    EXPECT_EQ(Heard(), "beneath-press beneath-release beneath-click ");
    EXPECT_FALSE(TransitionGuard::IsAnySettling());
}

TEST_F(UiGestureTest, ADragScrollsInsteadOfClickingAndGlidesOn)
{
    Scroller& scroller = AddScroller();
    PressAt({0, 0});
    // Ten units are too few for a drag, so this stays a click; the longer moves below cancel the
    // press instead.
    MoveTo({0, 10});
    ReleaseAt({0, 10});
    EXPECT_EQ(Heard(), "press release click ");
    EXPECT_EQ(scroller.Block().LayoutOffset(), 0);

    PressAt({0, 0});
    MoveTo({0, 50});
    MoveTo({0, 100});
    ReleaseAt({0, 150});
    EXPECT_EQ(Heard(), "press cancel ");
    Step(10);
    const float caughtAt = scroller.Block().LayoutOffset();
    // The pointer moved 150 units, so an offset beyond -300 shows the glide after the release.
    EXPECT_LT(caughtAt, -300);

    // This tap stops the glide where it is, and the button hears nothing of it.
    Tap({0, 0});
    Step(10);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(scroller.Block().LayoutOffset(), caughtAt);
}

TEST_F(UiGestureTest, TheEndsResistAndSpringBack)
{
    Scroller& scroller = AddScroller();
    PressAt({0, 0});
    MoveTo({0, -400});
    // 400 units of pull past the start move the content by far less.
    EXPECT_GT(scroller.Block().LayoutOffset(), 50);
    EXPECT_LT(scroller.Block().LayoutOffset(), 250);
    // The pointer rests before the release, so that the return to 0 is the spring's work and not a
    // fling's.
    Step(30);
    ReleaseAt({0, -400});
    RunFor(1.5f);
    EXPECT_EQ(scroller.Block().LayoutOffset(), 0);

    scroller.Block().SetLayoutOffset(-2500);
    RunFor(1.5f);
    EXPECT_EQ(scroller.Block().LayoutOffset(), -2000);
    EXPECT_FALSE(scroller.IsMoving());
}

TEST_F(UiGestureTest, OnlyTextsThatShowAreListed)
{
    const auto add = [](const UiBlock& parent, std::string_view text) -> TextBlock& {
        return AddBlock<TextBlock>(parent, 200, 60).SetText(text);
    };
    add(Screen, "covered");
    // Added after the text, this block is drawn over it and hides it.
    AddBlock<UiBlock2D>(Screen, Length::Expand(), Length::Expand());
    add(Screen, "<color=#FF0000>shown</color>");
    add(Screen, "off screen").SetPosition(0, 2000);
    add(Screen, "clear").Color = Color::Clear();
    add(Screen, "inactive").GetObject().SetActive(false);
    UiBlock& frame = AddBlock(Screen, 300, 300);
    frame.GetObject().Add<ClipMask>();
    // 400 is past the mask's edge at 150.
    add(frame, "clipped").SetPosition(0, 400);

    const auto texts = UiQueries::VisibleTexts();
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0]->PlainText(), "shown");
}

} // namespace
