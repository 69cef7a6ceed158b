/*
 * Switches one object off and on repeatedly and collects which child is shown and which yaw is
 * chosen.
 */
#include "torvelin/decoration/RandomVariants.h"

#include "support/EngineTest.h"

#include <set>

using namespace Engine;
using namespace Torvelin;

namespace {

using RandomVariantsTest = Testing::EngineTest;

TEST_F(RandomVariantsTest, EachEnablingShowsExactlyOneChildAndTurnsByWholeSteps)
{
    SceneObject& object = Make<RandomChildOnEnable>().GetObject();
    auto& rotation = object.Add<RandomRotation>();
    rotation.Y = true;
    rotation.RandomizeOnEnable = true;
    object.AddChild("a");
    object.AddChild("b");

    std::set<std::string> shown;
    std::set<int> yaws;
    // With even draws, the chance that fifty rounds miss a given quarter turn is 0.75 to the power
    // of 50, under one in a million.
    for (int i = 0; i < 50; ++i) {
        object.SetActive(false);
        object.SetActive(true);
        // Joining the names exposes a wrong count: two active children would give "ab", none an
        // empty string.
        std::string names;
        for (const Transform* child : object.GetTransform().Children()) {
            names += child->GetObject().IsActiveSelf() ? child->GetObject().Name : "";
        }
        shown.insert(names);
        yaws.insert(RoundToInt(object.GetTransform().Rotation().EulerAngles().Y) % 360);
    }

    EXPECT_EQ(shown, (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(yaws, (std::set{0, 90, 180, 270}));
}

} // namespace
