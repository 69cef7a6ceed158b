/*
 * Checks from which side the tutorial hand points at a target. AimHand gets the target, the
 * obstacles around it, the screen, the hand's shape and the way shown now, and each case states
 * the side expected. No game is started, so the cases are plain geometry.
 */
#include "content/tutorial/HandAim.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Content;

namespace {

// A portrait screen in pixels, y up, and a hand of 100.
constexpr Rect SCREEN{{0, 0}, {540, 1170}};
constexpr HandShape HAND{.Size = 100, .Reach = 16, .Travel = 20, .CornerRadius = 24};

// The order is part of the test: AimHand numbers its ways two to a side, so a way halved gives the
// place in this list.
enum From { Above, Below, Left, Right, AboveLeft, AboveRight, BelowLeft, BelowRight };

struct Case {
    const char* Name;
    Rect Spot;
    std::vector<Obstacle> Obstacles;
    // The way shown at the moment, or -1 for none. It counts in ways and not sides, hence 2 *
    // Right = 6 below.
    int Current;
    From Expected;
};

// Takes the centre and the size, so the button at 270, 600 of 200 by 80 reaches from 170 to 370
// across and from 560 to 640 up.
Rect Box(float x, float y, float width, float height) { return Rect::Around({x, y}, {width, height}); }

} // namespace

TEST(HandAim, PointsFromWhereItHidesLeast)
{
    const Rect button = Box(270, 600, 200, 80);
    const Rect tab = Box(140, 60, 160, 120);
    const Case cases[] = {
        {"nothing near", button, {}, -1, Above},
        {"a title over the target", button, {{Box(270, 700, 300, 60), 6}}, -1, Below},
        {"at the top of the screen", Box(270, 1120, 200, 80), {}, -1, Below},
        {"a row of buttons, and one above",
         tab,
         {{Box(30, 60, 60, 120), 1}, {Box(300, 60, 160, 120), 1}, {Box(270, 230, 300, 90), 1}},
         -1,
         AboveLeft},
        {"texts over and under a wide button",
         Box(330, 600, 340, 80),
         {{Box(270, 690, 540, 60), 6}, {Box(270, 510, 540, 60), 6}},
         -1,
         Left},
        {"a free way that is shown stays", button, {}, 2 * Right, Right},
        {"a shown way that hides a text goes", button, {{Box(270, 700, 300, 60), 6}}, 2 * Above, Below},
    };
    for (const Case& test : cases) {
        const int way = AimHand(test.Spot, test.Obstacles, SCREEN, HAND, test.Current);
        // Either of the two ways of a side will do: 6 and 7 both give 3, which is Right.
        EXPECT_EQ(way / 2, test.Expected) << test.Name;
    }
}
