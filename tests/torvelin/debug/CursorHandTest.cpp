/*
 * Presses and releases the pointer at two distant points and checks that the hand's image moves
 * there and swaps its sprite.
 */
#include "torvelin/debug/CursorHand.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiBlock2D.h"
#include "support/UiTest.h"

using namespace Engine;
using namespace Torvelin;

namespace {

using CursorHandTest = Testing::UiTest;

TEST_F(CursorHandTest, TheHandFollowsThePointerAndTapsWhileItIsHeld)
{
    Make<Camera>().Stack.push_back(ScreenSpace::UiCamera());
    auto& hand = Make<CursorHand>();
    hand.Default = &Assets::Add<SvgSprite>("Open", "");
    hand.Tapped = &Assets::Add<SvgSprite>("Tapped", "");
    // The parent hangs from the bottom left corner while the test's points count from the screen
    // centre, so the hand has to convert between the two.
    hand.CursorParent = AddBlock(Screen, 100, 100).SetAnchor(Align::BottomLeft);
    hand.CursorImage = AddBlock<UiBlock2D>(*hand.CursorParent, 100, 100);

    PressAt({300, -500});
    EXPECT_LT(Distance(CenterOf(*hand.CursorImage), {300, -500}), 0.1f);
    EXPECT_EQ(hand.CursorImage->Image, hand.Tapped);

    ReleaseAt({-200, 900});
    EXPECT_LT(Distance(CenterOf(*hand.CursorImage), {-200, 900}), 0.1f);
    EXPECT_EQ(hand.CursorImage->Image, hand.Default);
}

} // namespace
