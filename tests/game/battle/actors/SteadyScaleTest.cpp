/*
 * Checks that a child cancels its parent's scale one frame after each change: a parent at 2 needs
 * a local 0.5, and a parent back at 1 must leave nothing over.
 */
#include "game/battle/actors/SteadyScale.h"

#include "support/EngineTest.h"

namespace Game {

using namespace Engine;

namespace {

using SteadyScaleTest = Testing::EngineTest;

TEST_F(SteadyScaleTest, AChildKeepsItsWorldSizeWhateverItsParentsScale)
{
    SceneObject& parent = SceneObject::Create("Fighter");
    SceneObject& child = parent.AddChild("Marks");
    child.Add<SteadyScale>();
    for (const float scale : {2.0f, 0.8f, 1.0f}) {
        parent.GetTransform().SetLocalScale(scale);
        Step();
        EXPECT_FLOAT_EQ(child.GetTransform().LossyScale().X, 1.0f) << scale;
    }
}

} // namespace

} // namespace Game
