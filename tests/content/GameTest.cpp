/*
 * Gives a test a driven game on the shipped assets, with scripts, scene changes and object lookup.
 * Errors collect in Player during the test, and the destructor turns any that are left into a
 * failure. A test that provokes an error must therefore claim it with TakeError.
 */
#include "content/GameTest.h"

#include "content/Install.h"
#include "drive/Script.h"
#include "support/SourceFolder.h"

using namespace Engine;

namespace Testing {

GameTest::GameTest() : GameTest(Content::DefineGame()) {}

GameTest::GameTest(GameDefinition game) : Player(std::move(game), {HostOptions{.AssetFolder = AssetFolder()}})
{
    Player.PresetTutorials(true);
}

GameTest::~GameTest()
{
    // Quits before looking at the errors, so those raised while quitting count too.
    Player.Quit();
    if (!Player.Errors.empty()) {
        ADD_FAILURE() << Player.Errors.size() << " unexpected errors; the first: " << Player.Errors.front();
    }
}

::testing::AssertionResult GameTest::Play(const std::string& script)
{
    try {
        std::istringstream lines(script);
        Drive::RunScript(Player, lines, "script", Printed);
        return ::testing::AssertionSuccess();
    } catch (const Drive::StepFailure& failure) {
        return ::testing::AssertionFailure() << failure.what();
    }
}

void GameTest::EnterScene(Content::SceneIndex scene)
{
    Player.Launch();
    Player.EnterScene(Content::BuildIndex(scene));
}

SceneObject& GameTest::Find(std::string_view name) const
{
    for (Transform* root : SceneObject::Roots()) {
        SceneObject& object = root->GetObject();
        // Tests the root itself before what lies below it; with equal names, the first root that
        // has a match wins.
        if (const Ref<SceneObject> found = object.Name == name ? Ref(object) : object.FindChild(name)) {
            return *found;
        }
    }
    throw MissingObjectError(name);
}

bool GameTest::TakeError(std::string_view text)
{
    const auto found =
        std::ranges::find_if(Player.Errors, [&](const std::string& error) { return error.find(text) != error.npos; });
    if (found == Player.Errors.end()) {
        return false;
    }
    // Removes one match only, so an error that was logged twice needs two calls.
    Player.Errors.erase(found);
    return true;
}

} // namespace Testing
