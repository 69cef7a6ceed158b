/*
 * Builds small trees of blocks and compares the sizes and centres that the layout gives them with
 * values worked out by hand. Positions are measured from the centre with Y upwards, so a panel of
 * 1000 by 600 reaches from -500 to 500 and from -300 to 300. Sizes can be read right after a
 * change, without running a frame. The last tests turn to text, which is wrapped, shrunk to fit
 * and split into symbols.
 */
#include "engine/scene/Pool.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/TextLayout.h"
#include "support/UiTest.h"

using namespace Engine;

namespace {

using UiLayoutTest = Testing::UiTest;

TEST_F(UiLayoutTest, TheScreenKeepsItsHeightAndWidensUpToThreeByFour)
{
    // 900 / 2100 * 2688 = 1152 and 600 / 800 * 2688 = 2016; a wider window stays at 2016.
    const std::pair<Vector2, float> cases[] = {{{900, 2100}, 1152}, {{600, 800}, 2016}, {{1920, 1080}, 2016}};
    UiBlock& half = AddBlock(Screen, Length::Percent(0.5f), Length::Expand());
    for (const auto& [pixels, width] : cases) {
        App().SetScreenSize(pixels);
        EXPECT_NEAR(half.CalculatedSize().X, width / 2, 0.01f);
        EXPECT_EQ(half.CalculatedSize().Y, 2688);
    }
}

TEST_F(UiLayoutTest, AlignmentMarginsAndPaddingPlaceABlock)
{
    UiBlock& panel = AddBlock(Screen, 1000, 600).SetPadding({.Left = 100, .Top = 50});
    UiBlock& block = AddBlock(panel, 200, 100).SetMargin({.Left = 10, .Right = 30});
    // Padding leaves x from -400 to 500 and y from -300 to 250. At the top left x = -400 + 10 +
    // 100 and y = 250 - 50; in the centre the unequal margins shift the block by (10 - 30) / 2.
    const std::pair<Align, Vector2> cases[] = {
        {Align::TopLeft, {-290, 200}}, {Align::Center, {40, -25}}, {Align::BottomRight, {370, -250}}};
    for (const auto& [alignment, center] : cases) {
        block.SetAlignment(alignment);
        EXPECT_EQ(CenterOf(block), center);
    }
    block.SetMargin({}).SetAnchor(Align::TopLeft).SetPosition(Length::Percent(0.5f), -20);
    // From the corner at (-400, 250) this is half of the inner width of 900 to the right, and 20
    // down.
    EXPECT_EQ(CenterOf(block), (Vector2{50, 230}));
}

TEST_F(UiLayoutTest, ARowSharesWhatIsLeftByWeightWithinLimits)
{
    UiBlock& row = AddBlock(Screen, 1000, 100).SetLayout({.Axis = Axis::X, .Spacing = 50});
    UiBlock& fixed = AddBlock(row, 300, 40).SetAlignment(Align::Top);
    UiBlock& one = AddBlock(row, Length::Expand(), Length::Expand()).SetMaxSize({INFINITE, 80});
    UiBlock& two = AddBlock(row, Length::Expand(2), Length::Expand());
    UiBlock& backdrop = AddBlock(row, Length::Expand(), Length::Expand()).SetIgnoresLayout();

    EXPECT_EQ(CenterOf(fixed), (Vector2{-350, 30}));
    // 1000 - 300 - 2 * 50 leaves 600, shared 1 to 2 as 200 and 400; the backdrop takes neither a
    // share nor a gap.
    EXPECT_EQ(one.CalculatedSize(), (Vector2{200, 80}));
    EXPECT_EQ(CenterOf(two), (Vector2{300, 0}));
    EXPECT_EQ(backdrop.CalculatedSize(), (Vector2{1000, 100}));
}

TEST_F(UiLayoutTest, AShrinkingColumnFollowsItsChildrenWithinTheFrame)
{
    UiBlock& column = AddBlock(Screen, Length::Shrink(), Length::Shrink());
    column.SetLayout({.Axis = Axis::Y, .Spacing = 10}).SetPadding(Insets::All(5));
    UiBlock& first = AddBlock(column, 100, 100);
    UiBlock& second = AddBlock(column, 300, 50);
    // The width is 300 + 2 * 5, the height 100 + 50 + 10 + 2 * 5.
    EXPECT_EQ(column.CalculatedSize(), (Vector2{310, 170}));

    second.GetTransform().SetSiblingIndex(0);
    Step();
    // Now second in line: 85 - 5 - 50 - 10 - 100 / 2.
    EXPECT_EQ(first.GetTransform().Position().Y, -30);
    second.GetObject().SetActive(false);
    // A hidden child takes its gap with it.
    EXPECT_EQ(column.CalculatedSize(), (Vector2{110, 110}));
    second.GetObject().SetActive(true);
    first.GetTransform().SetParent(&Screen.GetTransform());
    EXPECT_EQ(column.CalculatedSize(), (Vector2{310, 60}));
    second.GetObject().DestroyImmediately();
    EXPECT_EQ(column.CalculatedSize(), (Vector2{10, 10}));
}

TEST_F(UiLayoutTest, TheOffsetRunsTheWayTheLayoutDoes)
{
    // Without the offset the first block's centre lies 450 from the middle, or at -50 in the
    // centred row. An offset of -30 moves it against the direction of the layout: up in a downward
    // column, down in a reversed one.
    const std::pair<AutoLayout, Vector2> cases[] = {
        {{.Axis = Axis::Y}, {0, 480}},
        {{.Axis = Axis::Y, .Reverse = true}, {0, -480}},
        {{.Axis = Axis::X, .Alignment = Justify::Center}, {-80, 0}},
        {{.Axis = Axis::X, .Alignment = Justify::Spread, .Reverse = true}, {480, 0}}};
    UiBlock& box = AddBlock(Screen, 1000, 1000);
    UiBlock& first = AddBlock(box, 100, 100);
    AddBlock(box, 100, 100);
    for (const auto& [layout, center] : cases) {
        box.SetLayout(layout).CalculateLayout();
        box.SetLayoutOffset(-30);
        EXPECT_EQ(CenterOf(first), center);
    }
}

TEST_F(UiLayoutTest, AMoveByTheTransformSurvivesTheNextLayout)
{
    UiBlock& panel = AddBlock(Screen, 1000, 1000);
    UiBlock& block = AddBlock(panel, 100, 100).SetAlignment(Align::Left);
    Step();
    block.GetTransform().SetPosition({0, 200, 0});
    // The move is kept as a distance from the aligned place: from -450 to 0 is 450. In a panel of
    // 800 that place is -350, which puts the block at 100.
    EXPECT_EQ(block.Position(), (Vector2{450, 200}));
    panel.SetWidth(800);
    EXPECT_EQ(CenterOf(block), (Vector2{100, 200}));
    block.SetY(Length::Percent(0.25f));
    EXPECT_EQ(block.GetTransform().Position(), Vector3(100, 250, 0));
}

TEST_F(UiLayoutTest, APooledBlockLandsInTheSamePlaceEveryTime)
{
    const Prefab row("Row",
                     [](SceneObject& object) { object.Add<UiBlock>().SetSize(100, 100).SetAlignment(Align::Top); });
    for (const Axis axis : {Axis::None, Axis::Y}) {
        UiBlock& feed = AddBlock(Screen, 500, 500).SetLayout({.Axis = axis});
        // The second round spawns after a despawn, and a reused object must not bring its old
        // place with it.
        for (int spawn = 0; spawn < 2; ++spawn) {
            SceneObject& object = Pool::Spawn(row, &feed.GetTransform());
            EXPECT_EQ(CenterOf(*object.GetComponent<UiBlock>()), (Vector2{0, 200}));
            Pool::Despawn(object);
        }
    }
}

TEST_F(UiLayoutTest, AHiddenBlockStillTellsItsSize)
{
    UiBlock& panel = AddBlock(Screen, Length::Percent(0.5f), 100);
    panel.GetObject().SetActive(false);
    UiBlock& child = AddBlock(panel, Length::Expand(), Length::Percent(0.5f));
    // 621 is half of the screen's 1242 units, found although the parent is inactive.
    EXPECT_EQ(child.CalculatedSize(), (Vector2{621, 50}));
}

TEST_F(UiLayoutTest, WrappedTextGrowsItsBlockAndFittedTextShrinks)
{
    TextBlock& text = AddBlock<TextBlock>(Screen, Length::Shrink(), Length::Shrink()).SetText("one two");
    const Vector2 line = text.CalculatedSize();
    text.SetText("one two one two one two").SetWraps().SetWidth(line.X);
    EXPECT_EQ(text.Typeset().LineCount(), 3);
    EXPECT_NEAR(text.CalculatedSize().Y, 3 * line.Y, 0.01f);

    text.SetText("one two").SetStyle({.FontSize = 96, .MinFontSize = 10}).SetSize(line.X, 500);
    EXPECT_LE(text.Typeset().Size().X, line.X + 0.1f);
    // The width was measured at the default size, so 96 has to come down to about that size, 48.
    EXPECT_NEAR(text.Typeset().FontSize(), 48, 2);
    text.SetWidth(1);
    // The minimum holds even where the text cannot fit.
    EXPECT_EQ(text.Typeset().FontSize(), 10);
}

TEST_F(UiLayoutTest, TagsColourTheTextAndBrokenOnesAreShown)
{
    const TextLayout text("<color=#FF0000>é</color>/<sprite=0>", {});
    ASSERT_EQ(text.Symbols().size(), 3U);
    EXPECT_EQ(text.Symbols()[0].Character, U'é');
    EXPECT_EQ(text.Symbols()[0].TagColor, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(text.Symbols()[1].TagColor);
    EXPECT_EQ(text.Symbols()[2].SpriteIndex, 0);
    // A colour name and a sprite without an index are not read as tags and stay as text, while the
    // closing tag goes even without an opening one.
    EXPECT_EQ(TextLayout::StripTags("a<color=red>b</color><sprite=>1<2"), "a<color=red>b<sprite=>1<2");
}

} // namespace
