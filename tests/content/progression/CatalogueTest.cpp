/*
 * Checks that a single wrong value in the progression data is caught on loading. Each row of the
 * table gives a test name, a data file, a piece of its text, what to put in its place, and words
 * that the report has to contain. The parameterised test runs once a row, with LoadProgression as
 * the loader under test.
 */
#include "content/AssetSlips.h"
#include "content/progression/Progression.h"

using Testing::Slip;

namespace {

// The text to replace has to match the data file exactly, so a change there may need one here; an
// empty replacement deletes the piece. In FreeLevel a price starting at 200 and falling by 10 a
// level reaches 0 after 20 steps, hence level 21. FallingCap puts Rare at 15, under Uncommon's 20.
// SharesShortOfOne slips a zero in after the decimal point, which makes that share ten times
// smaller.
const Slip SLIPS[] = {
    {"SharedItemId", "equipment", R"("SubtypeID": 1102)", R"("SubtypeID": 1001)", "KnightPlate.SubtypeID"},
    {"MissingRarity", "equipment", R"("Rare": [65, 6], )", "", "Gun.BaseStat.Rare"},
    {"MatchPerkOnAnItem", "equipment", R"("Attack1")", R"("BattleCry")", "no match perk"},
    {"FreeLevel", "equipment", "[200, 500]", "[200, -10]", "on level 21"},
    {"SharedTokenSaveKey", "tokens", "1100", "1000", "Armor.TypeID"},
    {"FallingCap", "rarities", R"("MaxLevel": 30)", R"("MaxLevel": 15)", "Rare.MaxLevel"},
    {"WildCap", "rarities", R"("MaxLevel": 20)", R"("MaxLevel": 2147483647)", "Uncommon.MaxLevel"},
    {"UnkillableFighter", "fighters", R"("MaxHealth": 1000)", R"("MaxHealth": 1e30)", "PlayerBaseStats.MaxHealth"},
    {"StandingPlayer", "fighters", R"("MovementSpeed": 6.5)", R"("MovementSpeed": 0)", "PlayerBaseStats.MovementSpeed"},
    {"EndlessXp", "fighters", R"("XpMultiplier": 1,)", R"("XpMultiplier": 1e30,)", "PlayerBaseStats.XpMultiplier"},
    {"FreeXpLevel", "fighters", "60, 110", "60, 0", "XpTable[1]"},
    {"SharedPerkFlag", "perks", "perk_endure", "perk_gatherer", "Endure.SaveKey"},
    {"HarmfulPerk", "perks", R"("Stat": "Damage", "Add": 5)", R"("Stat": "Damage", "Add": -5)", "Strength.Add"},
    {"ThresholdInPercent", "perks", R"("HealthThreshold": 1)", R"("HealthThreshold": 30)", "HealthThreshold"},
    {"FreeFirstMinorPerk", "skill_tower", R"("MinorPrice": {"Linear")", R"("MinorPrice": {"Exponential")", "level 0"},
    {"TwoMajorsOnALevel", "skill_tower", R"("Level": 4,)", R"("Level": 2,)", "Major[1].Level"},
    {"SharesShortOfOne", "rewards", R"("Rarities": {"Common": 0.)", R"("Rarities": {"Common": 0.0)", "add up to 1"},
};

class CatalogueSlip : public Testing::SlipTest {};

TEST_P(CatalogueSlip, IsReportedOnceWithItsPlace) { ExpectOneMistake("data/progression", Content::LoadProgression); }

// The names come from the rows, so each has to be unique and made of letters and digits, as
// GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueSlip, ::testing::ValuesIn(SLIPS), Testing::SlipTest::NameOf);

} // namespace
