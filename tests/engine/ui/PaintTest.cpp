/*
 * Paints UI blocks offscreen and checks the colour of chosen points in the captured picture. Each
 * test builds blocks under a parent, then gives ExpectPicture a list of places and colours. That
 * call captures the scene as it stands, so a property changed between two calls shows only in the
 * second. Most places lie just inside or outside an edge, worked out from half the block's size,
 * so resizing a block means moving its samples too.
 */
#include "engine/assets/AssetLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/gpu/OffscreenContext.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "support/SourceFolder.h"
#include "support/UiTest.h"

using namespace Engine;

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

class UiPaintTest : public Testing::UiTest {
protected:
    UiPaintTest()
    {
        UseOffscreenContext();
        AssetLoader loader(Testing::AssetFolder());
        LoadRenderAssets(loader);
        App().SetScreenSize({336, 672});
        // With a black background, an expected Color::Black() means that nothing was painted at
        // that place.
        Make<Camera>().BackgroundColor = Color::Black();
    }

    static UiBlock2D& AddShape(const UiBlock& parent, float size, Color color)
    {
        UiBlock2D& shape = AddBlock<UiBlock2D>(parent, size, size);
        shape.Color = color;
        return shape;
    }

    /// Places are units from the middle of the screen.
    static void ExpectPicture(std::initializer_list<std::pair<Vector2, Color>> samples)
    {
        const Image picture = Graphics::Capture();
        for (const auto& [place, expected] : samples) {
            const Vector2 pixel = ScreenSpace::WorldToScreen({place.X, place.Y, 0});
            const Color found = picture.At(FloorToInt(pixel.X), FloorToInt(pixel.Y));
            // Only red, green and blue are compared, and a failing place is reported without
            // stopping the remaining ones.
            EXPECT_TRUE(Testing::Near({found.R, found.G, found.B}, {expected.R, expected.G, expected.B}, 0.05f))
                << "at " << place.X << ", " << place.Y;
        }
    }
};

TEST_F(UiPaintTest, APanelHasItsCornersBorderGradientAndShadow)
{
    UiBlock2D& panel = AddShape(Screen, 800, RED);
    panel.CornerRadius = 200;
    panel.Border = {40, GREEN};
    panel.Gradient = {.Enabled = true, .Color = BLUE};
    panel.Shadow = {.Color = Color::White(), .Offset = {0, -60}};
    // The gradient climbs from blue to red, so y 320 is (320 + 400) / 800 = 0.9 red. The border
    // covers 360 to 400 from the middle. The point (380, 380) is about 255 from the corner's
    // centre at (200, 200), beyond the radius of 200. The shadow, moved down by 60, shows between
    // y -400 and -460.
    ExpectPicture({{{0, 0}, {0.5f, 0, 0.5f}},
                   {{0, 320}, {0.9f, 0, 0.1f}},
                   {{380, 0}, GREEN},
                   {{380, 380}, Color::Black()},
                   {{0, -430}, Color::White()}});
}

TEST_F(UiPaintTest, ANegativeRadialFillRunsClockwiseFromTheTop)
{
    AddShape(Screen, 800, RED).RadialFill = {.Enabled = true, .FillAngle = -90};
    // A quarter turn clockwise from the top covers the upper right only; turning the other way
    // would paint (-100, 100) instead.
    ExpectPicture({{{380, 380}, RED}, {{-100, 100}, Color::Black()}, {{100, -100}, Color::Black()}});
}

TEST_F(UiPaintTest, AMaskCutsAndTintsAndSharedCallsKeepTheOrder)
{
    UiBlock& frame = AddBlock(Screen, 400, 400);
    frame.GetObject().Add<ClipMask>().Tint = {0.5f, 0.5f, 0.5f, 1};
    AddShape(frame, 800, RED);
    // Rounded and plain squares alternate here, so painting both rounded ones together would put
    // one of them on the wrong side of the green square.
    AddShape(Screen, 200, BLUE).CornerRadius = 20;
    AddShape(Screen, 120, GREEN);
    AddShape(Screen, 40, RED).CornerRadius = 5;
    // The red child reaches 400 from the middle but the mask ends at 200: 180 shows red halved by
    // the tint, 220 shows nothing.
    ExpectPicture(
        {{{0, 0}, RED}, {{40, 0}, GREEN}, {{80, 0}, BLUE}, {{180, 0}, {0.5f, 0, 0}}, {{220, 0}, Color::Black()}});
}

TEST_F(UiPaintTest, ALetterHasItsTagColourAndItsOutline)
{
    TextBlock& text = AddBlock<TextBlock>(Screen, 1000, 1000).SetText("<color=#00FF00>I</color>");
    text.SetStyle({.FontSize = 1000, .OutlineWidth = 0.1f, .OutlineColor = BLUE});
    ExpectPicture({{{0, 0}, GREEN}, {{120, 0}, BLUE}, {{250, 0}, Color::Black()}});
}

TEST_F(UiPaintTest, APatternRepeatsAndDrifts)
{
    SvgSprite sprite(R"(<svg viewBox="0 0 2 2"><rect width="1" height="2" fill="#f00"/></svg>)");
    UiBlock2D& block = AddShape(Screen, 1200, Color::White());
    block.SetImage(&sprite);
    block.ImageMode = ImageMode::Tile;
    block.TileSize = {400, 400};
    // The drawing is red in its left half and empty in its right, so tiles of 400 give red from
    // -200 to 0 and again from 200 to 400.
    ExpectPicture({{{-100, 0}, RED}, {{100, 0}, Color::Black()}, {{300, 0}, RED}});
    // The offset counts in tiles: 0.5 moves the pattern by 200 units, which swaps red and empty.
    block.ImageOffset = {0.5f, 0};
    ExpectPicture({{{-100, 0}, Color::Black()}, {{100, 0}, RED}});
}

TEST_F(UiPaintTest, AWorldBlockFacesTheCameraHoweverItIsTurned)
{
    UiBlock2D& bar = Make<UiBlock2D>([](UiBlock2D& block) {
        block.SetSize(100, 100).Color = RED;
        block.GetObject().Add<WorldSpace>();
        block.GetTransform().SetLocalScale(0.01f);
        block.GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
        block.GetTransform().SetLocalPosition({0, 0, 10});
    });
    // One unit at ten units' distance is 369 UI units under a 40 degree lens.
    ExpectPicture({{{170, 170}, RED}, {{200, 0}, Color::Black()}});
    // Without facing the camera, the quarter turn about Y leaves the block edge-on, and its corner
    // disappears.
    bar.GetComponent<WorldSpace>()->FacesCamera = false;
    ExpectPicture({{{170, 170}, Color::Black()}});
}

TEST_F(UiPaintTest, AWorldLabelLiesUnderEveryScreenBlock)
{
    // The label is tried without and with a text child, and its sort order of 5 must not lift
    // either form above the screen block.
    for (const bool hasText : {false, true}) {
        Make<UiBlock2D>([hasText](UiBlock2D& label) {
            label.SetSize(100, 100).Color = RED;
            label.GetObject().Add<WorldSpace>().SortOrder = 5;
            label.GetTransform().SetLocalScale(0.01f);
            label.GetTransform().SetLocalPosition({0, 0, 10});
            if (hasText) {
                label.GetObject().AddChild("Name").Add<TextBlock>().SetText("I").SetStyle({.FontSize = 100});
            }
        });
    }
    AddShape(Screen, 600, BLUE);
    ExpectPicture({{{0, 0}, BLUE}, {{170, 170}, BLUE}});
}

} // namespace
