#include "content/Install.h"
#include "content/progression/Progression.h"
#include "engine/assets/AssetLoader.h"
#include "support/EngineTest.h"
#include "support/SourceFolder.h"

#include <filesystem>
#include <fstream>

using namespace Engine;

namespace {

struct Slip {
    const char* Name;
    const char* File;
    const char* Right;
    const char* Wrong;
    const char* Mistake; ///< Part of the one line that reports it.
};

const Slip SLIPS[] = {
    {"SharedItemId", "equipment", R"("SubtypeID": 1102)", R"("SubtypeID": 1001)", "KnightPlate.SubtypeID"},
    {"MissingRarity", "equipment", R"("Rare": [65, 6], )", "", "Gun.BaseStat.Rare"},
    {"MatchPerkOnAnItem", "equipment", R"("Attack1")", R"("BattleCry")", "no match perk"},
    {"FreeLevel", "equipment", "[200, 80]", "[200, -10]", "on level 21"},
    {"SharedTokenSaveKey", "tokens", "1100", "1000", "Armor.TypeID"},
    {"FallingCap", "rarities", R"("MaxLevel": 30)", R"("MaxLevel": 15)", "Rare.MaxLevel"},
    {"FreeXpLevel", "fighters", "40, 70", "40, 0", "XpTable[1]"},
    {"SharedPerkFlag", "perks", "perk_endure", "perk_gatherer", "Endure.SaveKey"},
    {"ThresholdInPercent", "perks", R"("HealthThreshold": 1)", R"("HealthThreshold": 30)", "HealthThreshold"},
    {"FreeFirstMinorPerk", "skill_tower", R"("MinorPrice": {"Linear")", R"("MinorPrice": {"Exponential")", "level 0"},
    {"TwoMajorsOnALevel", "skill_tower", R"("Level": 4,)", R"("Level": 2,)", "Major[1].Level"},
    {"SharesShortOfOne", "rewards", R"("Rarities": {"Common": 0.)", R"("Rarities": {"Common": 0.0)", "add up to 1"},
};

class CatalogueSlip : public Testing::EngineTest, public ::testing::WithParamInterface<Slip> {};

TEST_P(CatalogueSlip, IsReportedOnceWithItsPlace)
{
    const Slip& slip = GetParam();
    AssetLoader shipped(Testing::AssetFolder());
    Content::LoadEngineAssets(shipped);

    const std::string files = "/data/progression";
    const std::string folder = ::testing::TempDir() + "quorby-slip-" + slip.Name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + files);
    std::filesystem::copy(shipped.Folder() + files, folder + files);

    const std::string path = Format("data/progression/{}.json", slip.File);
    std::string text = shipped.ReadText(path).value();
    const std::size_t place = text.find(slip.Right);
    ASSERT_NE(place, std::string::npos);
    std::ofstream(folder + "/" + path) << text.replace(place, std::string_view(slip.Right).size(), slip.Wrong);

    AssetLoader loader(folder);
    Content::LoadProgression(loader);
    std::filesystem::remove_all(folder);

    ASSERT_EQ(loader.Mistakes().size(), 1u) << ::testing::PrintToString(loader.Mistakes());
    EXPECT_NE(loader.Mistakes()[0].find(slip.Mistake), std::string::npos) << loader.Mistakes()[0];
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueSlip, ::testing::ValuesIn(SLIPS),
                         [](const auto& row) { return row.param.Name; });

} // namespace
