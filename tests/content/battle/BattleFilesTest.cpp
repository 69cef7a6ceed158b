/*
 * Spoils one detail of the battle data at a time and expects the loaders to report one mistake, at
 * the place the row names. Each row of SLIPS becomes one run of the single test, which first reads
 * what the battle files build on from the shipped data and then loads weapons and gathering with
 * the slip in them.
 */
#include "content/AssetSlips.h"
#include "content/audio/Sounds.h"
#include "content/battle/scene/Arenas.h"
#include "content/battle/stats/GatheringKit.h"
#include "content/battle/weapons/CombatTexts.h"
#include "content/battle/weapons/Weapons.h"
#include "content/progression/Progression.h"

using Testing::Slip;

namespace {

// A row holds the test's name, the file, a piece of its text, the text put in its place and the
// place to be reported. Other rules must still hold after the change: raising MaxLevel from 5 to 6
// also takes the costs from four to five, so only the missing evolution is left to report.
const Slip SLIPS[] = {
    {"ShortToolList", "battle_stats", R"({"Tool": "Tool4", "OnBack": "BackTool4", "DamagePerHit": 120},)", "",
     "GatherSpeed.Levels"},
    {"MoreLevelsThanEvolutions", "battle_stats", R"("MaxLevel": 5, "RequiredResources": {"Manual": [5, 8, 12, 16]},
    "Item": {"Name": "Gear")",
     R"("MaxLevel": 6, "RequiredResources": {"Manual": [5, 8, 12, 16, 20]},
    "Item": {"Name": "Gear")",
     "Damage.MaxLevel"},
    {"FreeToolLevel", "battle_stats", "[4, 6, 8, 12]", "[4, 6, 0.5, 12]", "GatherSpeed.RequiredResources"},
    {"NoShots", "weapons", R"("PerMinute": 170, "Range": 5.6, "Count": 1)",
     R"("PerMinute": 170, "Range": 5.6, "Count": 0)", "Weapons[0].Evolutions[0].Count"},
    {"NoFireRate", "weapons", R"("PerMinute": 170, "Range": 5.6)", R"("PerMinute": 0, "Range": 5.6)",
     "Weapons[0].Evolutions[0].PerMinute"},
    {"StandingShot", "weapons", R"("Speed": 20, "LifeTime": 0.45)", R"("Speed": 0, "LifeTime": 0.45)",
     "Weapons[0].Speed"},
    {"DropsUpsideDown", "loot", R"("Coins": [3, 5])", R"("Coins": [5, 3])", "DeathDrops.Coins"},
    {"EmptyResource", "resources", R"("TotalCount": 6, "HitSound": "GatherLogs")",
     R"("TotalCount": 0, "HitSound": "GatherLogs")", "Log.TotalCount"},
    {"BlindMagnet", "gathering", R"("ItemMagnetRadius": 5)", R"("ItemMagnetRadius": 0)", "ItemMagnetRadius"},
    {"FlatSlash", "weapons", R"("SlashDepth": 0.6)", R"("SlashDepth": 0)", "Weapons[2].SlashDepth"},
    {"SinkingPickUps", "gathering", R"("Max": 1.6)", R"("Max": 0.5)", "PickUpPitch.Max"},
};

class BattleFileSlip : public Testing::SlipTest {};

TEST_P(BattleFileSlip, IsReportedOnceWithItsPlace)
{
    // Read outside the counted part, so that a mistake counted below comes from the weapons or
    // gathering loaders.
    Content::LoadSounds(Shipped);
    Content::LoadProgression(Shipped);
    Content::LoadArenas(Shipped);
    Content::LoadCombatTexts(Shipped);
    ExpectOneMistake("data/battle", [](Engine::AssetLoader& loader) {
        Content::LoadWeapons(loader);
        Content::LoadGathering(loader);
    });
}

INSTANTIATE_TEST_SUITE_P(BattleFiles, BattleFileSlip, ::testing::ValuesIn(SLIPS), Testing::SlipTest::NameOf);

} // namespace
