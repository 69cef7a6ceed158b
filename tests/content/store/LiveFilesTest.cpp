/*
 * Checks that a single wrong value in the store, mission or daily reward data is caught on
 * loading. Each row of the table names a test, a data file, the text to replace, its replacement
 * and words that the report has to contain. The same test runs for each row and loads all three
 * kinds of data, so rules that hold between files are covered as well.
 */
#include "content/AssetSlips.h"
#include "content/daily_reward/DailyRewards.h"
#include "content/missions/MissionAssets.h"
#include "content/progression/Progression.h"
#include "content/store/StoreAssets.h"

using Testing::Slip;

namespace {

// Several rows make two entries share a save key or a placement, once within the store and once
// with a name that the mine uses. ShortWeek deletes one of the seven days, leaving six.
const Slip SLIPS[] = {
    {"VideoAfterTheLimit", "store", R"(LimitPayType": "Gem")", R"(LimitPayType": "RewardedVideo")",
     "FewCoins.AfterDailyLimitPayType"},
    {"KeyAfterAPacksLimit", "store", R"(LimitPayType": "Gem", "Price": 30)", R"(LimitPayType": "Key")", "only crates"},
    {"KeyForAPack", "store", R"("PayType": "Gem", "Price": 110)", R"("PayType": "Key")", "CoinSack.PayType"},
    {"SharedLimitKey", "store", "store_few_coins", "store_few_gems", "FewCoins.DailyLimit.SaveKey"},
    {"QuickMinesLimitKey", "store", "store_few_coins", "quick_mine_daily_amount", "FewCoins.DailyLimit.SaveKey"},
    {"PathForASaveKey", "store", "store_few_coins", "../coins", "letters, digits"},
    {"SharedPlacement", "store", "StoreFewCoins", "StoreFewGems", "FewCoins.Placement"},
    {"MinesPlacement", "store", "StoreFewCoins", "DoubleMining", "FewCoins.Placement"},
    {"SharedMissionKey", "missions", "weekly_login", "daily_login", "Weekly.Missions[0].SaveKey"},
    {"TwoVideoMissions", "missions", R"("Counts": "Login")", R"("Counts": "Video")", "one video mission"},
    {"MissingChest", "missions", R"({"Item": "Random"},)", "", "Daily.Chests"},
    {"ShortWeek", "daily_rewards", R"({"Item": "Bow"},)", "", "7 days"},
};

class LiveFileSlip : public Testing::SlipTest {};

TEST_P(LiveFileSlip, IsReportedOnceWithItsPlace)
{
    // Loaded first and from the unchanged data, so the one mistake expected can come only from the
    // three loaders below.
    Content::LoadProgression(Shipped);
    ExpectOneMistake("data", [](Engine::AssetLoader& loader) {
        Content::LoadStore(loader);
        Content::LoadDailyRewards(loader);
        Content::LoadMissions(loader);
    });
}

INSTANTIATE_TEST_SUITE_P(LiveFiles, LiveFileSlip, ::testing::ValuesIn(SLIPS), Testing::SlipTest::NameOf);

} // namespace
