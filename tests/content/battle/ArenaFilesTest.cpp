/*
 * Feeds small JSON texts to the readers of arena layouts and lava plans, and compares the mistakes
 * they log with the one expected. A row of a table pairs a text with a piece of that message, or
 * with null where the text must be accepted. Some rows differ in a single number and so mark both
 * sides of a limit.
 */
#include "content/battle/scene/Arenas.h"
#include "content/battle/world/ArenaLayout.h"
#include "engine/assets/AssetLoader.h"
#include "support/EngineTest.h"

namespace {

using namespace Content;
using namespace Engine;

struct FileCase {
    const char* Json;
    const char* Mistake; ///< Null for a sound file.
};

class ArenaFilesTest : public Testing::EngineTest {
protected:
    // Demands exactly one mistake, so a row that breaks a second rule fails too; the message need
    // only contain the given piece.
    static void ExpectMistake(const std::string& json, const char* mistake, const AssetLoader::Reader& read)
    {
        SCOPED_TRACE(json);
        AssetLoader loader("");
        loader.ReadJson("file.json", json, read);
        if (mistake == nullptr) {
            EXPECT_EQ(loader.Mistakes(), std::vector<std::string>());
            return;
        }
        ASSERT_EQ(loader.Mistakes().size(), 1U) << ::testing::PrintToString(loader.Mistakes());
        EXPECT_NE(loader.Mistakes()[0].find(mistake), std::string::npos) << loader.Mistakes()[0];
    }
};

TEST_F(ArenaFilesTest, AnUnfairOrCrampedLayoutIsAMistake)
{
    // Left open after its last comma: a row adds one more member, and the loop adds the closing
    // brace.
    const std::string start = R"({"Radius": 20, "DuelRadius": 4, "Spawns": [{"At": [0, 16], "Ring": 2}],
        "Terraces": [{"At": [90, 12], "Size": [7, 6], "Height": 0.8, "Ramp": [3, 3]}], )";
    // A place is an angle and a distance from the centre: two walls at 270 degrees clash at
    // distances 10 and 12, but not at 10 and 13.
    const FileCase cases[] = {
        {R"("Loot": [{"Kind": "Log", "At": [10, 14], "Ring": 2}, {"Kind": "Chest", "At": [90, 12]}])", nullptr},
        {R"("Loot": [{"Kind": "Log", "At": [10, 14]}])", "the same resources"},
        {R"("Loot": [{"Kind": "Chest", "At": [90, 14.6]}])", "Loot[0]: expected a free place"},
        {R"("Loot": [{"Kind": "Coins", "At": [67, 13]}])", "Loot[0]: expected a free place"},
        {R"("Cover": [{"Kind": "Rock", "At": [0, 16]}])", "Spawns[0]: expected a free place"},
        {R"("Cover": [{"Kind": "Rock", "At": [270, 4.5]}])", "outside the duel circle"},
        {R"("Cover": [{"Kind": "Rock", "At": [270, 18]}])", "inside the arena's edge"},
        {R"("Cover": [{"Kind": "Wall", "At": [270, 10]}, {"Kind": "Wall", "At": [270, 12]}])", "Cover[1]"},
        {R"("Cover": [{"Kind": "Wall", "At": [270, 10]}, {"Kind": "Wall", "At": [270, 13]}])", nullptr},
        {R"("Pads": [{"At": [270, 8], "To": [270, 16], "Height": 3}])", "nearer the centre"},
    };
    for (const auto& [json, mistake] : cases) {
        ExpectMistake(start + json + "}", mistake, [](const AssetNode& root) { ArenaLayout().Read(root); });
    }
}

TEST_F(ArenaFilesTest, LavaThatCannotKeepItsPlanIsAMistake)
{
    // The first two rows differ only in TotalTime: with one wait of 10, a total of 11 passes and
    // 10 does not. A step must also shrink the radius, as 30 after 30 is refused, and a start of
    // 19 is too small for the 20 passed to Read.
    const FileCase cases[] = {
        {R"({"StartRadius": 30, "TotalTime": 11, "Steps": [{"Wait": 10, "Radius": 5}]})", nullptr},
        {R"({"StartRadius": 30, "TotalTime": 10, "Steps": [{"Wait": 10, "Radius": 5}]})", "TotalTime"},
        {R"({"StartRadius": 30, "TotalTime": 20, "Steps": [{"Wait": 10, "Radius": 30}]})", "Steps[0].Radius"},
        {R"({"StartRadius": 30, "TotalTime": 20, "Steps": []})", "at least one step"},
        {R"({"StartRadius": 19, "TotalTime": 20, "Steps": [{"Wait": 10, "Radius": 5}]})", "StartRadius"},
    };
    for (const auto& [json, mistake] : cases) {
        ExpectMistake(json, mistake, [](const AssetNode& root) { LavaPlan::Read(root, 20); });
    }
}

} // namespace
