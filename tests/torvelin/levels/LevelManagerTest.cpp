/*
 * Completes seven levels, each with a newly made manager, so that the level number passes from one
 * to the next through the save.
 */
#include "torvelin/levels/LevelManager.h"

#include "engine/save/SaveStore.h"
#include "support/EngineTest.h"
#include "support/FakeServices.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Torvelin;

namespace {

using LevelManagerTest = Testing::EngineTest;

TEST_F(LevelManagerTest, TutorialLevelsComeOnceAndTheOthersCycleFromASavedLevelOfAtLeastOne)
{
    auto& sdk = PublishingSdk::Install<Testing::FakeSdk>();
    // A saved level below one counts as level 1, as the first reported call shows.
    SaveStore::Save("CurrentLevel", -4);
    std::string built;
    const auto level = [&](char mark) { return Prefab("Level", [&built, mark](SceneObject&) { built += mark; }); };

    for (int i = 0; i < 7; ++i) {
        Make<LevelManager>([&](LevelManager& manager) {
            manager.CurrentLevel = &Assets::Add<IntRef>("Level");
            manager.TutorialLevelPrefabs = {level('T'), level('U')};
            manager.LevelPrefabs = {level('a'), level('b'), level('c')};
        }).LevelCompletedEvent();
    }

    // Levels 1 and 2 use the tutorials; level 6 is the fourth after them, so the three others
    // start again at a.
    EXPECT_EQ(built, "TUabcab");
    EXPECT_EQ(sdk.Calls.front(), "LevelCompleted 1");
    EXPECT_EQ(SaveStore::Load("CurrentLevel", 0), 8);
}

} // namespace
