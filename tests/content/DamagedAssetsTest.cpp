/*
 * Launches the game on damaged copies of its assets and checks that the launch error names the
 * right file and place. Each row of DAMAGES is one test case: the asset folder is copied, one file
 * is deleted or has one text replaced, and the error's text is searched for the row's line. A last
 * test needs no damage and checks that the names the code asks for are found where they say they
 * live.
 */
#include "content/Install.h"
#include "drive/Driver.h"
#include "engine/assets/Wanted.h"
#include "engine/save/Files.h"
#include "support/SourceFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Engine;

namespace {

namespace Fs = std::filesystem;

/// One damage to a copy of the shipped assets, and a part of the line that the launch must refuse it with.
struct Damage {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* Name;
    // Relative to the asset folder. It may differ from the file in Mistake: ShotEvent edits an
    // animation clip, but the weapon that uses the clip is what gets reported.
    const char* File;
    // Must match the file to the space. Only its first occurrence is replaced, so it has to be
    // long enough to hit the intended place first.
    const char* Right; ///< Null to delete the file.
    const char* Wrong;
    // Has to start where the reported line starts, with the file's path, but may stop early, as
    // ScreenIcon's does after "for".
    const char* Mistake;
};

// The oversized numbers still fit common types: 2147483647 is the largest 32-bit int, and 1e30 is
// below the float maximum of about 3.4e38. What refuses them is therefore a range, and the
// expected lines quote its limits, so a changed limit has to be changed here as well.
const Damage DAMAGES[] = {
    // What the code asks for by name, wherever it is first needed.
    {"SwitchController", "animations/controllers/toggle.json", nullptr, nullptr,
     "animations/controllers/toggle.json: expected the AnimatorController \"Toggle\", for the switches"},
    {"PetController", "animations/controllers/pet_hover.json", nullptr, nullptr,
     "animations/controllers/pet_hover.json: expected the AnimatorController \"PetHover\", for the pets"},
    {"MenuPodium", "models/menu/Podium.json", nullptr, nullptr,
     "models/menu/Podium.json: expected the Model \"Podium\", for the menu's character"},
    {"GraveDust", "effects/combat/GraveDust.json", nullptr, nullptr,
     "effects/combat/GraveDust.json: expected the ParticleEffect \"GraveDust\", for the fallen fighters"},
    {"ScreenIcon", "icons/ui/TabBattle.svg", nullptr, nullptr,
     "icons/ui/TabBattle.svg: expected the Sprite \"TabBattle\", for"},
    {"ChestFrame", "models/chests/CrateGoldAjar.json", nullptr, nullptr,
     "models/chests/CrateGoldAjar.json: expected the Sprite \"CrateGoldAjar\", for the opening crates"},
    {"ServiceCardEmblem", "icons/services/CardVideo.svg", nullptr, nullptr,
     "icons/services/CardVideo.svg: expected the Sprite \"CardVideo\", for the rewarded video's card"},
    {"RenamedMaterial", "materials/title.json", "\"TitleSky\"", "\"TitleSkies\"",
     "materials/title.json: expected the Material \"TitleSky\", for the loading screen"},
    {"FighterBone", "models/fighters/Quorby.json", R"("Hips")", R"("Hipz")",
     "models/fighters/Quorby.json: expected the Model \"Quorby\" with a node \"Hips\", for the player's fighter"},
    {"SharedModelAskers", "models/fighters/Quorby.json", nullptr, nullptr,
     "models/fighters/Quorby.json: expected the Model \"Quorby\", for the loading screen, the menu's character, "
     "the player's fighter"},
    {"ShotEvent", "animations/clips/hammer.json", R"("Name": "OnShoot")", R"("Name": "OnShot")",
     "data/battle/weapons.json: Weapons[3].Controller: expected a controller whose \"Shoot\" state plays a clip with "
     "the event \"OnShoot\""},
    {"UnsteeredRun", "animations/controllers/fighter.json", R"("SpeedParameter": "NormalizedSpeed", )", "",
     "animations/controllers/fighter.json: expected the AnimatorController \"Fighter\" steered by the parameter "
     "\"NormalizedSpeed\", for the fighters"},
    // Numbers past what keeps the game playable and small; each would also take the check minutes or gigabytes.
    {"PileOfItems", "data/battle/resources.json", R"("TotalCount": 6)", R"("TotalCount": 2147483647)",
     "data/battle/resources.json: Log.TotalCount: expected 1 to 100, found 2147483647"},
    {"DeathDrops", "data/battle/loot.json", R"("Coins": [3, 5])", R"("Coins": [0, 2147483647])",
     "data/battle/loot.json: DeathDrops.Coins[1]: expected 0 to 100, found 2147483647"},
    {"TouchTarget", "data/theme.json", R"("Touch": 130)", R"("Touch": 2147483647)",
     "data/theme.json: Sizes.Touch: expected 60 to 300, found 2147483647"},
    {"ItemLevels", "data/progression/rarities.json", R"("MaxLevel": 20)", R"("MaxLevel": 2147483647)",
     "data/progression/rarities.json: Uncommon.MaxLevel: expected 10 to 1000, found 2147483647"},
    {"CrateItems", "data/store.json", R"("Range": [2, 4])", R"("Range": [2, 1000000])",
     "data/store.json: Crates.GoldCrate.Rewards[0].Equipment.Range[1]: expected 2 to 100, found 1000000"},
    {"EndlessLava", "data/battle/arena.json", R"("TotalTime": 162)", R"("TotalTime": 1e30)",
     "data/battle/arena.json: Lava.TotalTime: expected 10 to 3600, found 1e+30"},
    {"SaveKeyPastAFileName", "data/missions.json", R"("SaveKey": "daily_login")",
     R"("SaveKey": "daily_login_and_then_some_more_words_until_it_no_longer_fits_in_the_name_of_a_file")",
     "data/missions.json: Daily.Missions[0].SaveKey: expected a name of up to 64 letters"},
    {"EndlessTutorial", "data/tutorials.json", R"("Hp": 2800)", R"("Hp": 1e30)",
     "data/tutorials.json: Rival.Hp: expected 0 to 6000, found 1e+30"},
    {"WideMarker", "data/tutorials.json", R"("MarkerRadius": 1.5)", R"("MarkerRadius": 1e30)",
     "data/tutorials.json: Spots.MarkerRadius: expected 0.3 to 5, found 1e+30"},
    {"RouletteSpeed", "data/roulette.json", R"("TopSpeed": 8000)", R"("TopSpeed": 1e30)",
     "data/roulette.json: TopSpeed: expected 100 to 100000, found 1e+30"},
    {"FarPiece", "models/fighters/Quorby.json", R"("At": [0, 0.53, 0])", R"("At": [1e30, 0.53, 0])",
     "models/fighters/Quorby.json: Pieces[0].Pieces[0].At: expected at most 100 on each axis"},
    {"ArenaSize", "arenas/layouts/Battlefield.json", R"("Radius": 40)", R"("Radius": 1e30)",
     "arenas/layouts/Battlefield.json: Radius: expected 10 to 150, found 1e+30"},
};

// Turns a launch into text, so that one check covers both outcomes: a game that starts gives an
// empty string, which contains no expected line and so fails the case.
class DamagedAssets : public ::testing::TestWithParam<Damage> {
protected:
    /// The one launch error, or nothing when the game started.
    std::string LaunchOn(const std::string& assets)
    {
        Drive::Driver player(Content::DefineGame(), {HostOptions{.AssetFolder = assets}});
        try {
            player.Launch();
        } catch (const std::runtime_error& error) {
            // Only a std::runtime_error, or a type derived from it, becomes text. Any other
            // exception leaves the test body, and GoogleTest by default reports it as a failure.
            return error.what();
        }
        return {};
    }
};

// Every row works on its own copy, so damages never add up and the shipped files stay as they are.
TEST_P(DamagedAssets, AreRefusedAtLaunchWithTheirFileAndPlace)
{
    const Damage& damage = GetParam();
    const TemporaryFolder copy;
    const std::string assets = copy.Path() + "/assets";
    // The launch needs the whole tree, and without the recursive option nested files such as
    // models/fighters/Quorby.json would be left out.
    Fs::copy(Testing::AssetFolder(), assets, Fs::copy_options::recursive);
    const std::string path = assets + "/" + damage.File;
    if (damage.Right == nullptr) {
        Fs::remove(path);
    } else {
        std::string text = ReadWholeFile(path).value();
        const std::size_t place = text.find(damage.Right);
        // Stops a row whose text is no longer in the shipped file. Going on would make replace
        // throw std::out_of_range for a position past the end.
        ASSERT_NE(place, std::string::npos);
        // The unnamed stream is closed when this statement ends, so the launch below reads the
        // finished file. For ArenaSize, 40 has become 1e30 and the rest of the layout is
        // unchanged.
        std::ofstream(path, std::ios::trunc)
            << text.replace(place, std::string_view(damage.Right).size(), damage.Wrong);
    }

    const std::string error = LaunchOn(assets);
    // One mistake follows the heading on its line; several stand a line each beneath it.
    const bool isNamed = error.find(std::string("mistake: ") + damage.Mistake) != std::string::npos ||
                         error.find(std::string("\n  ") + damage.Mistake) != std::string::npos;
    // Further mistakes beside the expected one do not fail the case; the whole error is printed
    // only when the expected line is absent.
    EXPECT_TRUE(isNamed) << error;
}

// Without this function the cases would be numbered; with it, one can be picked by name, such as
// Launch/DamagedAssets.AreRefusedAtLaunchWithTheirFileAndPlace/PetController.
INSTANTIATE_TEST_SUITE_P(Launch, DamagedAssets, ::testing::ValuesIn(DAMAGES),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(WantedAssets, EachNamesTheShippedFileThatHoldsIt)
{
    for (const WantedName* wanted : WantedName::All()) {
        const std::string text = ReadWholeFile(Testing::AssetFolder() + "/" + wanted->Home).value_or("");
        // A file holds a name by being called after it, as Podium.json is for "Podium", or by
        // containing it in quotes. The quotes demand the whole name, so "TitleSky" is not found
        // inside "TitleSkies".
        const bool holds =
            Fs::path(wanted->Home).stem() == wanted->Name || text.find('"' + wanted->Name + '"') != std::string::npos;
        // Does not end the loop, so one run lists every name that is out of place.
        EXPECT_TRUE(holds) << wanted->Home << " for " << wanted->Name;
    }
}

} // namespace
