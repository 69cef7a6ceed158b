/*
 * Explodes a prepared object with two pieces and follows them until they are put away. The pieces
 * are prepared inside the creation callback, before the first frame is stepped.
 */
#include "torvelin/physics/FractureObject.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Torvelin;

namespace {

using FractureObjectTest = Testing::EngineTest;

TEST_F(FractureObjectTest, PreparedPiecesFlyApartAndArePutAwayAfterTheDelay)
{
    const auto shard = std::make_shared<Mesh>();
    // Four corners that do not share a plane, so the shard has volume.
    shard->Positions = {{0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, 0.5f}};
    std::vector<SceneObject*> pieces;
    auto& vase = Make<FractureObject>([&](FractureObject& f) {
        f.SolidModel = f.GetObject().AddChild("Solid").GetTransform();
        f.FracturesRoot = f.GetObject().AddChild("Pieces").GetTransform();
        f.DestroyPieces = true;
        for (const float x : {-1.0f, 1.0f}) {
            pieces.push_back(&f.FracturesRoot->GetObject().AddChild("Piece", {x, 0, 0}));
            pieces.back()->Add<MeshRenderer>().SetMesh(shard);
        }
        EXPECT_FALSE(f.CheckIfInitialized());
        f.Initialize();
        EXPECT_TRUE(f.CheckIfInitialized());
    });

    // The blast is centred between the pieces at x of -1 and 1, so they must fly in opposite
    // directions.
    vase.Explode({}, 500, 5);
    RunFor(3.1f);
    EXPECT_FALSE(vase.SolidModel->GetObject().IsActiveSelf());
    EXPECT_LT(pieces[0]->GetTransform().Position().X, -5.0f);
    EXPECT_GT(pieces[1]->GetTransform().Position().X, 5.0f);
    EXPECT_TRUE(pieces[0]->IsActiveInHierarchy());

    // The delay ends between 3.1 and 3.3 s; the pieces remain as children, but no rigid body is
    // found any more.
    RunFor(0.2f);
    EXPECT_EQ(vase.FracturesRoot->ChildCount(), 2);
    EXPECT_FALSE(SceneObject::FindAny<Rigidbody>());
}

} // namespace
