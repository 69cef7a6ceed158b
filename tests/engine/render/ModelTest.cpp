/*
 * Checks models built from JSON descriptions: the volume and closedness of the shapes, mirrored
 * bones, blend shapes, included models, reported mistakes and materials owned by a renderer. A
 * test hands a description to the fixture, which yields either a model definition or a placed
 * object, and then examines the resulting mesh, bounds or nodes. Mistakes in a description are
 * collected by the loader, while some contradictions come out as exceptions when the layout is
 * made.
 */
#include "RenderFixture.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;
using Testing::Near;

namespace {

using ModelTest = Testing::RenderFixture;

/// Right only for a closed mesh whose every triangle faces outwards.
float VolumeOf(const Mesh& mesh)
{
    // Adds up signed tetrahedra between the triangles and one common point. The shift by (1, 2, 3)
    // cancels out on a closed mesh, whose area normals sum to zero; with a hole it does not, so
    // the volume comes out wrong even where the hole's plane passes through the origin.
    float volume = 0.0f;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const std::uint32_t* corner = &mesh.Indices[i];
        volume +=
            Dot(mesh.Positions[corner[0]] + Vector3(1, 2, 3), mesh.AreaNormal(corner[0], corner[1], corner[2])) / 6;
    }
    return volume;
}

TEST_F(ModelTest, EveryShapeIsClosedFacesOutAndHasItsVolume)
{
    const std::pair<const char*, float> cases[] = {
        {R"({"Box": [1, 2, 3], "Bevel": 0})", 6},
        {R"({"Box": [1, 2, 3], "Bevel": 0.1})", 5.88f},
        {R"({"Box": [1, 3, 1], "Bevel": 0, "Taper": 0})", 1},
        {R"({"Sphere": [1, 2, 3], "Flat": true})", 8 * PI},
        {R"({"Sphere": 1, "Arc": 90})", 2 * PI / 3},
        {R"({"Capsule": 1, "From": [0, 3, 0], "To": [0, 0, 0]})", 3 * PI + 4 * PI / 3},
        {R"({"Cylinder": 1, "Height": 2, "At": [3, 0, 0], "Mirror": "XZ"})", 8 * PI},
        {R"({"Cone": 1, "Height": 3, "At": [5, 0, 0], "Ring": 3})", 3 * PI},
        {R"({"Lathe": [[0, 2], [1, 2], [1, 0], [0, 0]]})", 2 * PI},
        {R"({"Torus": [2, 0.5]})", PI * PI * 0.935f}, // Its tube has ten sides.
        {R"({"Extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "Depth": 2, "Repeat": {"Count": 2}})", 12},
        {R"({"Tube": [[0, 0, 0, 0.1], [0, 0, 5, 0.1], [0, 0, 10, 0.1]]})", 0.1f * PI},
    };
    for (const auto& [piece, volume] : cases) {
        EXPECT_NEAR(VolumeOf(*Define(piece, R"("Detail": 64,)").MergedMesh()), volume, volume * 0.015f) << piece;
    }
    EXPECT_EQ(Loader.Mistakes(), std::vector<std::string>());
}

TEST_F(ModelTest, MirroredBonesSwapSidesAndMoveTheirPiecesInOneMesh)
{
    SceneObject& body = Place(R"({"Bone": "LeftArm", "At": [-2, 0, 0], "Mirror": "X", "Box": 1, "Bevel": 0,
                                  "Pieces": [{"Node": "LeftGrip", "At": [-1, 0, 0]}]})");
    ASSERT_EQ(body.GetComponentsInChildren<Renderer>().size(), 1U);
    // The grip sits at -2 - 1 = -3 on the left, so its renamed twin is at +3.
    EXPECT_TRUE(Near(body.FindChild("RightGrip")->GetTransform().Position(), {3, 0, 0}));

    body.FindChild("RightArm")->GetTransform().Translate({0, 4, 0});
    const Bounds bounds = body.GetComponent<SkinnedMeshRenderer>()->WorldBounds();
    // The lower corner still belongs to the left box, around x = -2. Only the right one went up by
    // 4, to a top of 4.5.
    EXPECT_TRUE(Near(bounds.Min, {-2.5f, -0.5f, -0.5f}));
    EXPECT_TRUE(Near(bounds.Max, {2.5f, 4.5f, 0.5f}));
}

TEST_F(ModelTest, ABlendShapeBendsOnlyItsOwnInstance)
{
    const Model& model = Define(R"({"Box": 1, "Shapes": {"Draw": {"At": [0, 0, -2]}}})");
    SceneObject& stage = SceneObject::Create("Stage");
    const auto drawn = model.Instantiate(stage).GetComponent<SkinnedMeshRenderer>();
    const auto resting = model.Instantiate(stage).GetComponent<SkinnedMeshRenderer>();
    drawn->SetBlendShapeWeight(0, 50);
    // Weights are percentages: 50 moves the box half of the shape's -2.
    EXPECT_TRUE(Near(drawn->WorldBounds().Center(), {0, 0, -1}));
    EXPECT_TRUE(Near(resting->WorldBounds().Center(), {}));
}

TEST_F(ModelTest, AnIncludeIsRecolouredThroughAliasesAndTakesPiecesOnItsNodes)
{
    Define(R"({"Box": 1, "Color": "Trim"}, {"Node": "Top", "At": [0, 5, 0]})",
           R"("Palette": {"Coat": "#FF0000", "Trim": "Coat"},)", "Inner");
    // Trim is an alias of Coat, so the replaced Coat must reach the box through it; resolving
    // aliases before the replacement would leave the box red. The second box, 2 high, sits on the
    // node at y = 5 and so ends at 6.
    const Model& outer = Define(R"({"Model": "Inner", "Palette": {"Coat": "#0000FF"}}, {"On": "Top", "Box": 2})");
    EXPECT_EQ(outer.MergedMesh()->Colors.front(), (Color{0, 0, 1, 1}));
    EXPECT_NEAR(outer.GetBounds().Max.Y, 6.0f, 1e-3f);
}

TEST_F(ModelTest, MistakesNameTheirPlace)
{
    for (const auto& [piece, place] : {std::pair(R"({"Box": 1, "Color": "Mauve"})", "probe.json: Pieces[0].Color"),
                                       {R"({"Sphere": 0})", "Pieces[0].Sphere"},
                                       {R"({"Sphere": 1, "Height": 2})", "Height"},
                                       {R"({"Pieces": [{"Lathe": []}]})", "Pieces[0].Pieces[0].Lathe"},
                                       {R"({"Model": "Nothing"})", "Pieces[0].Model"},
                                       {R"({"Cone": 1e30})", "Pieces[0].Cone: expected at most 100"},
                                       {R"({"Tube": [[0, 0, 0, 0.1], [0, 1e30, 0, 0.1]]})", "Tube[1]"},
                                       {R"({"Tube": [[0, 0, 0, 0.1], [0, 1, 0, 1e30]]})", "Tube[1][3]"},
                                       {R"({"Lathe": [[0, 0], [1e30, 1]]})", "Lathe[1]"},
                                       {R"({"Extrude": [[0, 0], [1, 0], [0, 1]], "Depth": 1e30})", "Depth"}}) {
        // The list of mistakes keeps growing from case to case, so the entry at the old size is
        // the first one caused by this piece.
        const std::size_t before = Loader.Mistakes().size();
        Define(piece);
        ASSERT_GT(Loader.Mistakes().size(), before) << piece;
        EXPECT_NE(Loader.Mistakes()[before].find(place), std::string::npos) << Loader.Mistakes()[before];
    }
    EXPECT_THROW(Define(R"({"Model": "Loop"})", "", "Loop").Layout(), std::runtime_error);
    EXPECT_THROW(Define(R"({"On": "Head", "Box": 1})").Layout(), std::runtime_error);
    EXPECT_THROW(Define(R"({"Bone": "Rib", "Ring": 48})").Layout(), std::runtime_error);
}

TEST_F(ModelTest, ARenderersOwnMaterialLeavesTheSharedOneAloneAndSurvivesASwap)
{
    const auto renderer = Place(R"({"Box": 1})").GetComponent<Renderer>();
    // Taken before the swap and handed back after it, so the renderer's own materials have to
    // outlive the time in which Glass is in use.
    const std::vector<Material*> own = renderer->GetMaterials();
    renderer->GetMaterial().SetFloat("_HSV_S", 0.25f);
    EXPECT_EQ(Material::Default().GetFloat("_HSV_S"), 1.0f);

    renderer->SetMaterial(Assets::Get<Material>("Glass"));
    EXPECT_EQ(renderer->GetMaterial().GetFloat("_HSV_S"), 1.0f);
    renderer->SetMaterials(own);
    EXPECT_EQ(renderer->GetMaterial().GetFloat("_HSV_S"), 0.25f);
}

} // namespace
