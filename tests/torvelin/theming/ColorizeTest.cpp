/*
 * Checks shade arithmetic, the reach of a colour group and the course of a colour animation. A
 * group recolours the tinted images below it, even in inactive objects, but leaves out nested
 * groups and images that opt out.
 */
#include "torvelin/theming/Colorize.h"

#include "engine/ui/UiBlock2D.h"
#include "support/UiTest.h"
#include "torvelin/extensions/ColorExtensions.h"
#include "torvelin/theming/VekaColorAnimation.h"

using namespace Engine;
using namespace Torvelin;

namespace {

using ColorizeTest = Testing::UiTest;

constexpr Color RED{1, 0, 0, 1};

TEST_F(ColorizeTest, ShadesBlendTowardsBlackOrWhiteAndThenAdjustValueAndSaturation)
{
    // Worked by hand for a red of saturation 0.5 and value 1.
    const std::pair<float, Vector3> cases[] = {
        {0, {1, 0.5f, 0.5f}},
        {-1, {0.77f, 0.77f * 0.45f, 0.77f * 0.45f}},
        {2, {1.1f, 1.1f * 0.58f, 1.1f * 0.58f}},
    };
    for (const auto& [shade, expected] : cases) {
        const Color shaded = ColorExtensions::GetShadedColor({1, 0.5f, 0.5f, 0.3f}, shade);
        EXPECT_TRUE(Testing::Near({shaded.R, shaded.G, shaded.B}, expected)) << shade;
        // The result is opaque although the input alpha is 0.3.
        EXPECT_EQ(shaded.A, 1.0f);
    }
}

TEST_F(ColorizeTest, AGroupRecoloursAllButWhatIgnoresItOrBelongsToANestedGroup)
{
    const auto addTinted = [](const Component& parent) -> UIColorize& {
        return AddBlock<UiBlock2D>(parent, 10, 10).GetObject().Add<UIColorize>();
    };
    auto& hidden = addTinted(Screen);
    hidden.GetObject().Add<UiColorizeGradient>().Alpha = 0.5f;
    // Inactive before the outer group is added, so the group has to reach inactive objects too.
    hidden.GetObject().SetActive(false);
    auto& independent = addTinted(Screen);
    independent.IgnoreGroup = true;
    auto& nested = addTinted(Screen.GetObject().AddChild("Nested").Add<UiColorizeGroup>());

    Screen.GetObject().Add<UiColorizeGroup>().UiColor = RED;
    Step();

    EXPECT_EQ(hidden.ColorImage->Color, RED);
    EXPECT_EQ(hidden.GetComponent<UiBlock2D>()->Gradient.Color,
              ColorExtensions::GetShadedColor(RED, -2).WithAlpha(0.5f));
    EXPECT_EQ(independent.ColorImage->Color, TorvelinColors::Blue);
    EXPECT_EQ(nested.ColorImage->Color, TorvelinColors::Blue);
}

TEST_F(ColorizeTest, AColourAnimationPlaysAfterItsDelayAndResetsWhenDisabled)
{
    auto& block = AddBlock(Screen, 10, 10);
    auto& animation = block.GetObject().Add<VekaColorAnimation>();
    animation.To = RED;
    animation.Delay = 0.5f;
    animation.Duration = 0.2f;

    animation.PlayAnimation();
    RunFor(0.4f);
    // The change runs from 0.5 s to 0.7 s, so 0.4 s is before it and 0.8 s after it.
    EXPECT_EQ(block.Color, Color::White());
    RunFor(0.4f);
    EXPECT_EQ(block.Color, RED);
    animation.SetEnabled(false);
    EXPECT_EQ(block.Color, Color::White());

    // An animation with nothing to colour reports an error.
    Make<VekaColorAnimation>();
    EXPECT_TRUE(TakeError("a block or a text block"));
}

} // namespace
