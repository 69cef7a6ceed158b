/*
 * Checks that one input event system survives when several are created, whether in the same build
 * or afterwards.
 */
#include "torvelin/boot/SceneComponents.h"

#include "engine/ui/GestureRecognizer.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Torvelin;

namespace {

using SceneComponentsTest = Testing::EngineTest;

TEST_F(SceneComponentsTest, OnlyTheFirstEventSystemStaysEvenWhenTwoWakeTogether)
{
    const auto addSystem = [](SceneObject& object) {
        object.Add<InputEventSystem>();
        object.Add<SafeEventSystem>();
    };
    // Both systems belong to one build, so neither was settled before the other appeared. "First"
    // must win by order, and "Later" must yield to it.
    Build("Together", [&](SceneObject& root) {
        addSystem(root.AddChild("First"));
        addSystem(root.AddChild("Second"));
    });
    Build("Later", addSystem);
    Step();

    const auto systems = SceneObject::FindAll<InputEventSystem>();
    ASSERT_EQ(systems.size(), 1U);
    EXPECT_EQ(systems[0]->GetObject().Name, "First");
}

} // namespace
