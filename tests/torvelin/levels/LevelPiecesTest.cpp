/*
 * Builds level pieces from bare objects, applies their settings and checks the resulting places,
 * scales, sky and fog. The cube and the road are laid out by an explicit call after their fields
 * are set, while the sky controller has done its work by the end of the next frame.
 */
#include "engine/physics/Collider.h"
#include "engine/render/SceneLighting.h"
#include "support/EngineTest.h"
#include "torvelin/levels/ModularRoad.h"
#include "torvelin/levels/NineSliceCube.h"
#include "torvelin/levels/SkyboxColorController.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Torvelin;
using Testing::Near;

namespace {

using LevelPiecesTest = Testing::EngineTest;

TEST_F(LevelPiecesTest, ACubesCornersAndColliderFitItsSize)
{
    auto& cube = Make<NineSliceCube>();
    // Each pair points at a bone field of the cube, so one table serves both to fill the fields
    // and to check them. For a size of (2, 1, 4) the corners lie at x of -1 and 1, y of 0 and 1,
    // and z of -2 and 2: the origin is the centre of the bottom face.
    const std::pair<NineSliceCube::Bone*, Vector3> corners[] = {
        {&cube.LFrontUp, {-1, 1, 2}},   {&cube.LFrontDown, {-1, 0, 2}}, {&cube.LBackUp, {-1, 1, -2}},
        {&cube.LBackDown, {-1, 0, -2}}, {&cube.RFrontUp, {1, 1, 2}},    {&cube.RFrontDown, {1, 0, 2}},
        {&cube.RBackUp, {1, 1, -2}},    {&cube.RBackDown, {1, 0, -2}},
    };
    for (const auto& [bone, place] : corners) {
        *bone = cube.GetObject().AddChild("Bone", {9, 9, 9}).GetTransform();
    }
    cube.Size = {2, 1, 4};

    cube.UpdateBonePositions();

    for (const auto& [bone, place] : corners) {
        EXPECT_EQ((*bone)->LocalPosition(), place);
    }
    const Bounds box = cube.GetComponent<BoxCollider>()->WorldBounds();
    EXPECT_TRUE(Near(box.Min, {-1, 0, -2}, 0.05f));
    EXPECT_TRUE(Near(box.Max, {1, 1, 2}, 0.05f));
}

TEST_F(LevelPiecesTest, ARoadStretchesAndShowsOnlyTheChosenSides)
{
    auto& road = Make<ModularRoad>();
    road.MiddlePart = road.GetObject().AddChild("Middle");
    road.DepthPiece = road.GetObject().AddChild("Depth");
    for (const auto& [left, right] :
         {std::pair{&road.CurbSideL, &road.CurbSideR}, std::pair{&road.RadialSideL, &road.RadialSideR},
          std::pair{&road.StraightSideL, &road.StraightSideR}}) {
        SceneObject& sides = road.GetObject().AddChild("Sides");
        *left = sides.AddChild("Left");
        *right = sides.AddChild("Right");
    }
    road.Width = 12;
    road.Length = 15;
    road.Side = ModularRoad::SideType::Curb;

    road.Apply();

    // A width of 12 gives a scale of 2 and a length of 15 gives 3, so the middle part counts as 6
    // wide and 5 long. The depth piece uses (12 + 1) / 7 across.
    EXPECT_EQ(road.MiddlePart->GetTransform().LocalScale(), Vector3(2, 1, 3));
    EXPECT_TRUE(Near(road.DepthPiece->GetTransform().LocalScale(), {13.0f / 7.0f, 1, 3}));
    EXPECT_EQ(road.CurbSideL->GetTransform().Position(), Vector3(-6, 0, 0));
    EXPECT_EQ(road.CurbSideR->GetTransform().Position(), Vector3(6, 0, 0));
    EXPECT_TRUE(road.CurbSideR->IsActiveInHierarchy());
    EXPECT_FALSE(road.RadialSideR->IsActiveInHierarchy() || road.StraightSideR->IsActiveInHierarchy());
}

TEST_F(LevelPiecesTest, SkiesTakeTurnsByLevelAndALevelBelowOneCountsAsOne)
{
    std::vector<SkyboxDetail> skies;
    for (const char* name : {"Day", "Dusk", "Night"}) {
        skies.push_back({&Assets::Add<Material>(name, Shader::Sky), {}});
    }
    // With three skies, level 4 wraps to the first: (4 - 1) % 3 = 0.
    const std::pair<int, const char*> cases[] = {{3, "Night"}, {4, "Day"}, {5, "Dusk"}, {0, "Day"}};
    for (const auto& [level, sky] : cases) {
        auto& controller = Make<SkyboxColorController>();
        controller.SkyboxDetails = skies;
        controller.CurrentLevelRef = &Assets::Add<IntRef>("Level", level);
        Step();
        EXPECT_EQ(SceneLighting::Current().SkyMaterial->AssetName, sky);
    }
}

TEST_F(LevelPiecesTest, FogTakesTheSkysMiddleColourOrABlendOfTopAndBottom)
{
    SkyboxDetail sky{&Assets::Add<Material>("Sky", Shader::Sky), {}};
    sky.SkyboxMaterial->SetColor("_TopColor", Color::Clear());
    sky.SkyboxMaterial->SetColor("_BottomColor", Color::White());
    sky.AutoFogColor();
    // Alpha comes out as 1 although the clear top colour has none.
    EXPECT_EQ(sky.FogColor, (Color{0.45f, 0.45f, 0.45f, 1}));

    // The top and bottom colours stay set, so black here shows that the middle colour takes
    // precedence.
    sky.SkyboxMaterial->SetColor("_MiddleColor", Color::Black());
    sky.AutoFogColor();
    EXPECT_EQ(sky.FogColor, Color::Black());
}

} // namespace
