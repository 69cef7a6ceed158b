/*
 * Checks small menu components: a grid that picks its column count by width, red and pink
 * notification dots, a drifting figure and a scrolling image. Each test builds its component, sets
 * its values, runs a number of frames where time matters and compares the resulting state with
 * worked figures.
 */
#include "engine/ui/ListView.h"
#include "engine/ui/UiBlock2D.h"
#include "game/menus/widgets/DecorativeMotions.h"
#include "game/menus/widgets/DynamicGrid.h"
#include "game/menus/widgets/NotifyController.h"
#include "support/UiTest.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace {

using MenuWidgets = Testing::UiTest;

TEST_F(MenuWidgets, AGridTakesTheFirstBreakPointThatHoldsItsWidth)
{
    // Builds a new block for each call, so no width or break point carries over. The layout's own
    // count of 3 is set first, to show up when no break point applies.
    const auto columnsAt = [this](float width, const std::function<void(DynamicGrid&)>& configure) {
        UiBlock& block = AddBlock(Screen, width, 100);
        block.SetLayout({.Axis = Axis::Y, .CrossCount = 3});
        auto& grid = block.GetObject().Add<GridView>();
        configure(block.GetObject().Add<DynamicGrid>());
        Step(2);
        return grid.CrossAxisItemCount();
    };
    // The limit is inclusive: 250 still belongs to the first point, and 251 moves on to the next.
    EXPECT_EQ(columnsAt(250, [](DynamicGrid&) {}), 2);
    EXPECT_EQ(columnsAt(251, [](DynamicGrid&) {}), 4);
    // With points every 200 units, 900 is too wide for 4 * 200 = 800 but fits 5 * 200 = 1000,
    // hence five columns. With only two points the widest is 400, nothing holds 900 and the
    // layout's 3 remains.
    EXPECT_EQ(columnsAt(900, [](DynamicGrid& grid) { grid.SetBreakPoints(200, 6); }), 5);
    EXPECT_EQ(columnsAt(900, [](DynamicGrid& grid) { grid.SetBreakPoints(200, 2); }), 3);
    EXPECT_EQ(columnsAt(900, [](DynamicGrid& grid) { grid.BreakPoints = {{Length::Percent(0.5f), 1000, 7}}; }), 7);
}

TEST_F(MenuWidgets, RedHidesPinkAndAChangeWhileHiddenIsNotMissed)
{
    auto& red = Assets::Add<BoolRef>("Red");
    auto& pink = Assets::Add<BoolRef>("Pink", true);
    auto& dots = Make<NotifyController>([&](NotifyController& notify) {
        // One lit reference is enough for a dot: "Other" stays false throughout, and "Red" alone
        // turns the red dot on.
        notify.RedDotRefs = {&Assets::Add<BoolRef>("Other"), &red};
        notify.PinkDotRefs = {&pink};
        notify.RedDot = notify.GetObject().AddChild("Red");
        notify.PinkDot = notify.GetObject().AddChild("Pink");
    });
    const auto shown = [&] { return std::pair{dots.RedDot->IsActiveSelf(), dots.PinkDot->IsActiveSelf()}; };
    Step();
    EXPECT_EQ(shown(), std::pair(false, true));
    red.SetValue(true);
    EXPECT_EQ(shown(), std::pair(true, false));

    dots.GetObject().SetActive(false);
    // Both values change while the component is inactive. No frame runs after it is switched back
    // on, so it has to read them again during activation.
    red.SetValue(false);
    pink.SetValue(false);
    dots.GetObject().SetActive(true);
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(MenuWidgets, TheDriftFollowsItsFigureAboutWhereItBegan)
{
    auto& drift = Make<InfinitySymbolMovement>([](InfinitySymbolMovement& motion) {
        motion.GetTransform().SetLocalPosition({10, 20, 30});
        motion.Speed = PI / 4.0f;
        motion.XScale = 3.0f;
        motion.YScale = 6.0f;
    });
    Step(60);
    // The expected offsets from the start are 3 * 0.7071 / 1.5 = 1.414 and 6 / 1.5 = 4, where
    // 0.7071 is the sine of PI / 4 and 1.5 is 1 plus its square. Z keeps its 30.
    EXPECT_TRUE(Testing::Near(drift.GetTransform().LocalPosition(), {11.414f, 24, 30}));
}

TEST_F(MenuWidgets, AnImageScrollsAgainstItsDirectionOnlyWhileSwitchedOn)
{
    auto& image = AddBlock<UiBlock2D>(Screen, 100, 100);
    auto& scrolling = image.GetObject().Add<ScrollingUiImage>();
    Step(10);
    scrolling.ScrollDirection = {0, 7};
    Step(60);
    scrolling.SetScrolling(false);
    // These frames must add nothing. At 0.5 per sixty frames, ten more would shift the image by
    // about 0.083, far beyond the tolerance.
    Step(10);
    EXPECT_EQ(image.ImageOffset.X, 0.0f);
    EXPECT_NEAR(image.ImageOffset.Y, -0.5f, 1e-3f);
}

} // namespace
