/*
 * Renders small scenes off screen and checks the colour of single pixels, so that shadows,
 * materials, decals, stacked cameras, sprites and warm-up are judged by what is seen. The fixture
 * sets up a camera and a sun; a test adds objects, asks for the colour at a world position and
 * compares it before and after a change. Other tests read draw statistics, rasterised images or
 * OpenGL errors instead. The relaunch test has to load the assets and set the stage again before
 * it can draw.
 */
#include "RenderFixture.h"
#include "engine/render/BatchRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/KeepInSight.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Preparation.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/ShaderVariantCollection.h"
#include "engine/render/Sprite.h"
#include "engine/render/StaticScenery.h"
#include "engine/render/gpu/GpuGeometry.h"
#include "engine/render/gpu/GpuProgram.h"
#include "engine/render/gpu/GpuTexture.h"
#include "engine/render/gpu/OffscreenContext.h"

#include <GLES3/gl3.h>

using namespace Engine;
using Testing::Near;

namespace {

// Five boxes of 4 by 4 side by side reach from x = -10 to 10 and z = -2 to 2. They are 1 high and
// centred at -0.5, which puts the ground at y = 0.
constexpr const char* FLOOR = R"({"Box": [4, 1, 4], "Bevel": 0, "At": [-8, -0.5, 0], "Color": "#00C000",
                                  "Material": "Ground", "Repeat": {"Count": 5, "At": [4, 0, 0]}})";
constexpr Vector3 RED{1, 0, 0};

Vector3 Rgb(Color color) { return {color.R, color.G, color.B}; }

/// Looks straight down on the origin from 20 units up, with the sun at 45 degrees from the left.
class PictureTest : public Testing::RenderFixture {
protected:
    PictureTest()
    {
        UseOffscreenContext();
        SetStage();
    }

    void SetStage()
    {
        App().SetScreenSize({200, 200});
        Transform& view = Make<Camera>().GetTransform();
        view.SetPosition({0, 20, 0});
        view.SetRotation(Quaternion::Euler(90, 0, 0));
        SceneLighting::Current().SunDirection = {1, -1, 0};
    }

    // Captures a new picture on each call, so changes show without a step in between. The position
    // only selects a pixel: the colour is that of whatever is drawn there, even if it hides the
    // position itself.
    static Vector3 Seen(Vector3 world)
    {
        const Vector3 pixel = Camera::Main()->WorldToScreenPoint(world);
        return Rgb(Graphics::Capture().At(FloorToInt(pixel.X), FloorToInt(pixel.Y)));
    }
};

TEST_F(PictureTest, ShadowsFallAwayFromTheSunAndFollowTheSwitches)
{
    Place(FLOOR);
    const float lit = Seen({3, 0, 0}).Y;
    for (const bool isScenery : {false, true}) {
        SceneObject& root = SceneObject::Create("Root");
        root.Add<StaticScenery>().SetEnabled(isScenery);
        const auto roof = Place(R"({"Box": [1, 0.2, 1], "At": [0, 3, 0]})", &root).GetComponent<Renderer>();
        // The sun shines one unit to the right for each unit down, so a roof 3 above x = 0 darkens
        // the ground at x = 3 and leaves x = -3 alone.
        EXPECT_LT(Seen({3, 0, 0}).Y, lit * 0.8f);
        EXPECT_EQ(Seen({-3, 0, 0}).Y, lit);
        EXPECT_EQ(roof->IsMerged(), isScenery);

        // The shadow has to stay where it is on the ground when the view moves by an uneven
        // amount.
        Camera::Main()->GetTransform().Translate({-1.3f, 0, 2.1f});
        EXPECT_LT(Seen({3, 0, 0}).Y, lit * 0.8f);
        roof->SetEnabled(false);
        EXPECT_EQ(Seen({3, 0, 0}).Y, lit);
        // Set while the roof is off, so it must already hold in the first picture after it is
        // switched on again.
        roof->CastsShadows = false;
        roof->SetEnabled(true);
        EXPECT_EQ(Seen({3, 0, 0}).Y, lit);
        root.SetActive(false);
    }
}

TEST_F(PictureTest, SceneryIsMergedAndWhatIsOutOfSightIsNotDrawn)
{
    SceneObject& scenery = SceneObject::Create("Scenery");
    scenery.Add<StaticScenery>();
    for (const char* place : {"[1, 0, 1]", "[3, 0, 1]", "[1, 0, 3]", "[60, 0, 0]"}) {
        // Doubled braces come out of the formatting as single JSON braces; the lone pair takes the
        // place.
        Place(Format(R"({{"Box": 1, "Bevel": 0, "At": {}}})", place), &scenery);
    }
    Graphics::DrawFrameOffscreen();
    EXPECT_EQ(Graphics::Statistics().DrawCalls, 1);
    // The three boxes in view have 12 triangles each. The one at x = 60 is left out although it
    // belongs to the same scenery.
    EXPECT_EQ(Graphics::Statistics().Triangles, 36);
}

TEST_F(PictureTest, MaterialPropertiesTintGreyAndFlashASkinnedMesh)
{
    SceneObject& object = Place(R"({"Bone": "Body", "Box": 2})");
    // The box hangs on the bone, so it is seen at x = 4 only if skinning follows the bone's
    // transform.
    object.FindChild("Body")->GetTransform().SetPosition({4, 0, 0});
    Material& material = object.GetComponent<Renderer>()->GetMaterial();
    const Vector3 top{4, 1, 0};

    material.SetColor("_BaseColor", {0, 0, 1, 1});
    EXPECT_TRUE(Near(Seen(top), {0, 0, 1}, 0.15f));
    material.SetFloat("_HSV_S", 0);
    EXPECT_NEAR(Seen(top).X, Seen(top).Z, 0.03f);
    material.SetColor("_FlashColor", {1, 0, 0, 1});
    material.SetFloat("_FlashRange", 1);
    // The saturation is still 0 here, so a pure red also shows that the flash is neither greyed
    // nor shaded.
    EXPECT_TRUE(Near(Seen(top), RED, 0.01f));
}

TEST_F(PictureTest, GroundMeltsOnlyOutsideTheLavaRadius)
{
    Place(FLOOR);
    // Has to be captured before the radius is set, as it is the colour to compare with.
    const Vector3 grass = Seen({6, 0, 0});
    ShaderGlobals().SetFloat("_LavaRadius", 4);
    EXPECT_TRUE(Near(Seen({1.5f, 0, 0}), grass, 0.01f));
    EXPECT_GT(Seen({6, 0, 0}).X, 0.45f);
    EXPECT_GT(Seen({6, 0, 0}).X, Seen({6, 0, 0}).Y);
}

TEST_F(PictureTest, ADecalLiesOnGroundAboveAndBelowItsProjector)
{
    Place(FLOOR);
    Place(R"({"Box": [2, 1, 2], "At": [1, 0, 0], "Color": "#00C000", "Material": "Ground"})");
    Material paint(Shader::Unlit);
    paint.SetColor("_BaseColor", {1, 0, 0, 1});
    DecalProjector& decal = Make<DecalProjector>([&](DecalProjector& d) { d.SetMaterial(paint); });
    // The projector looks down from y = 0.2, between the ground at 0 and the top of the box at
    // 0.5, so its depth must reach both ways. Its width of 3 ends at x = -1.5, which leaves x = -2
    // unpainted.
    decal.Size = {3, 3, 2};
    decal.GetTransform().SetPosition({0, 0.2f, 0});
    decal.GetTransform().SetRotation(Quaternion::Euler(90, 0, 0));
    EXPECT_TRUE(Near(Seen({-1, 0, 0}), RED));
    EXPECT_TRUE(Near(Seen({1, 0.5f, 0}), RED));
    EXPECT_LT(Seen({-2, 0, 0}).X, 0.1f);
}

TEST_F(PictureTest, AStackedCameraDrawsItsLayersOverTheMainPicture)
{
    Place(FLOOR);
    LineRenderer& line = Make<LineRenderer>();
    // Runs at y = -2, below the floor's underside at -1, so the main camera cannot show it. It
    // appears only when the overlay draws on top without regard to the floor's depth.
    line.Positions = {{-3, -2, 0}, {3, -2, 0}};
    line.StartWidth = line.EndWidth = 1;
    line.StartColor = line.EndColor = {1, 0, 0, 1};
    line.SetMaterial(Assets::Get<Material>("Unlit"));
    EXPECT_LT(Seen({}).X, 0.1f);

    line.GetObject().Layer = 5;
    Camera::Main()->CullingMask = ~LayerMask::Of(5);
    Camera& overlay = Camera::Main()->GetObject().AddChild("Overlay").Add<Camera>();
    Camera::Main()->Stack = {overlay};
    EXPECT_TRUE(Near(Seen({}), RED));
}

TEST_F(PictureTest, SpritesComeUprightAndNoCoarserThanShown)
{
    SvgSprite flag(R"(<svg viewBox="0 0 20 10"><rect width="20" height="5" fill="#f00" fill-opacity="0.5"/></svg>)");
    const Image image = flag.Rasterize(40, 20);
    // Half-opaque red reads as half red, so the colours are multiplied by their alpha. The stripe
    // fills the upper half of the drawing and is found in row 15 of 20, so rows count from the
    // bottom.
    EXPECT_TRUE(Near(Rgb(image.At(20, 15)), RED * 0.5f, 0.01f));
    EXPECT_EQ(image.At(20, 5), Color::Clear());
    EXPECT_GE(flag.OnGpu({100, 50}).Width(), 100);
    EXPECT_LT(flag.OnGpu({100, 50}).Width(), 130);

    const Image icon = Define(R"({"Sphere": 1, "Color": "#FF0000", "Glow": 1})").Icon().Rasterize(200, 200);
    EXPECT_TRUE(Near(Rgb(icon.At(100, 100)), RED, 0.01f));
    // Near its left edge the icon is opaque but dark although the ball glows red, so the ball has
    // a dark rim; the corner stays clear.
    EXPECT_EQ(icon.At(6, 100).A, 1.0f);
    EXPECT_LT(icon.At(6, 100).R, 0.2f);
    EXPECT_EQ(icon.At(6, 6), Color::Clear());
}

/// Shows a sprite over the whole screen.
class SpriteShower final : public Painter {
public:
    explicit SpriteShower(Sprite& sprite) : _sprite(sprite) {}

    void PaintScreen(Vector2 pixels) override
    {
        _sprite.OnGpu(pixels).Bind();
        Mesh quad;
        // With both matrices left at identity the quad's corners are clip coordinates, and one
        // unit to each side of the centre fills the screen.
        Batch(quad, {}).AddQuad({}, Vector3::Right(), Vector3::Up(), Color::White());
        GpuProgram& program = GpuProgram::Get("unlit", "TEXTURED");
        program.Use();
        // A program keeps its uniforms from one draw to the next, so the values used here are set
        // again rather than taken from whatever drew before.
        program.Set("uWorld", Matrix());
        program.Set("uViewProjection", Matrix());
        program.Set("uBaseColor", Color::White());
        program.Set("uFogRange", Vector2{1, 1});
        program.Set("uCoverage", 1.0f);
        program.Set("uTextureScale", Vector2{1, 1});
        Gpu::SetState(BlendMode::Transparent, DepthMode::Off);
        quad.OnGpu().Draw(0, quad.Indices.size());
    }

private:
    Sprite& _sprite;
};

TEST_F(PictureTest, ALiveSpriteShowsItsCameraOverAClearBackground)
{
    Place(FLOOR);
    SceneObject& ball = Place(R"({"Sphere": 0.5, "At": [0, 100, 5], "Color": "#FF0000", "Glow": 1})");
    Camera& camera = Make<Camera>();
    camera.GetTransform().SetPosition({0, 100, 0});
    // Nothing here calls it: its existence as a Painter is enough to have it painted into the
    // captured pictures.
    const SpriteShower shower(LiveSprite::Of(camera, "Portrait"));
    EXPECT_TRUE(Near(Seen({}), RED, 0.01f));
    ball.GetTransform().Translate({1, 0, 0});
    // The ball has moved aside by twice its radius, so the middle of the sprite is clear and the
    // green floor shows through.
    EXPECT_GT(Seen({}).Y, 0.5f);
}

TEST_F(PictureTest, PreparationTakesAStepAFrameAndOnlyInARunThatDraws)
{
    std::string taken;
    // Handed in before a frame has been drawn, so it is dropped for good and not merely put off
    // until drawing starts.
    PrepareForDrawing([&] { taken += "never "; });
    Graphics::DrawFrameOffscreen();
    PrepareForDrawing([&] { taken += "first "; });
    PrepareForDrawing([&] { taken += "second"; });
    Step();
    EXPECT_EQ(taken, "first ");
    Step(2);
    EXPECT_EQ(taken, "first second");
}

TEST_F(PictureTest, SceneryThatGivesWayThinsOutOverWhatIsKeptInSight)
{
    Place(FLOOR);
    SceneObject& figure = Place(R"({"Box": [1, 1, 1], "At": [0, 0.5, 0], "Color": "#FF0000"})");
    // The share of the pixels round a place that show the red figure rather than the roof.
    const auto redShare = [](Vector3 world) {
        const Vector3 middle = Camera::Main()->WorldToScreenPoint(world);
        const Image picture = Graphics::Capture();
        int red = 0;
        for (int y = -3; y < 3; ++y) {
            for (int x = -3; x < 3; ++x) {
                const Color seen = picture.At(FloorToInt(middle.X) + x, FloorToInt(middle.Y) + y);
                // Compares the channels with each other, so shading that darkens both does not
                // change the verdict.
                red += seen.R > 2 * seen.B ? 1 : 0;
            }
        }
        return red / 36.0f;
    };
    for (const char* material : {"Scenery", "Props"}) {
        SceneObject& roof =
            Place(Format(R"({{"Box": [6, 0.2, 6], "At": [0, 3, 0], "Color": "#0000FF", "Material": "{}"}})", material));
        EXPECT_EQ(redShare({0, 1, 0}), 0.0f) << material;

        auto& sight = figure.Add<KeepInSight>();
        sight.Height = 0.5f;
        sight.Radius = 1.5f;
        // Through the gaps the figure shows, but so does the roof.
        const float share = redShare({0, 1, 0});
        // Compares the text, since the loop variable is a plain character pointer. Of the two
        // materials, only Props lets the figure through.
        if (std::string_view(material) == "Props") {
            EXPECT_GT(share, 0.5f);
            EXPECT_LT(share, 0.85f);
        } else {
            EXPECT_EQ(share, 0.0f);
        }
        EXPECT_EQ(redShare({2.5f, 3, 2.5f}), 0.0f) << material;
        // Both must be gone before the next round, which puts another roof over the same figure.
        sight.DestroyComponentImmediately();
        roof.DestroyImmediately();
    }
}

TEST_F(PictureTest, AWarmUpDrawsEveryVariantIntoATargetThatIsThere)
{
    Graphics::DrawFrameOffscreen();
    // OpenGL hands out one error flag per call, so earlier errors are drained here and cannot be
    // blamed on the warm-up.
    while (glGetError() != GL_NO_ERROR) {
    }
    ShaderVariantCollection::OfAllMaterials().WarmUp();
    // The number of frames grows with the number of materials, as the warm-up goes on over the
    // frames that follow.
    Step(static_cast<int>(Assets::All<Material>().size()) + 2);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(PictureTest, ARelaunchDrawsTheSamePictureAlsoAfterAWarmUp)
{
    Place(FLOOR);
    const Image first = Graphics::Capture();
    Relaunch();
    EXPECT_FALSE(Graphics::IsDrawing());
    // The assets come before the floor, which uses the Ground material from them.
    LoadRenderAssets(Loader);
    SetStage();
    Place(FLOOR);
    // A frame must be drawn before the warm-up, because preparation is only accepted in a run that
    // draws.
    Graphics::DrawFrameOffscreen();
    ShaderVariantCollection::OfAllMaterials().WarmUp();
    Step(static_cast<int>(Assets::All<Material>().size()) + 1);
    EXPECT_TRUE(Graphics::Capture().Pixels == first.Pixels);
}

} // namespace
