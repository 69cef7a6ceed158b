/*
 * Carries two ids from a JSON file to the analytics component by way of one shared object. The
 * loading has to come first, since AddAnalyticsService only copies what was stored.
 */
#include "content/analytics/AnalyticsService.h"

#include "engine/assets/AssetLoader.h"
#include "game/menus/analytics/AnalyticsInit.h"

#include <charconv>

using namespace Engine;

namespace Content {

namespace {

struct AnalyticsIds {
    std::int64_t AppStore;
    std::string Publisher;
};

Static<AnalyticsIds> ids;

} // namespace

void LoadAnalyticsIds(AssetLoader& loader)
{
    loader.ReadFile("data/analytics.json", [](const AssetNode& root) {
        // In quotes, since it may not fit an int.
        const AssetNode appStore = root["IosAppStoreId"];
        const std::string digits = appStore.Text();
        const char* end = digits.data() + digits.size();
        const std::from_chars_result parsed = std::from_chars(digits.data(), end, ids->AppStore);
        // Parsing stops at the first character that is no digit, so "12a" gives 12 without an
        // error but leaves ptr short of the end. An empty text or an overflow shows in ec instead.
        appStore.Check(parsed.ec == std::errc() && parsed.ptr == end, "a 64-bit whole number in quotes");
        ids->Publisher = root["BrontavellGameId"].Text();
    });
}

void AddAnalyticsService()
{
    auto& analytics = SceneObject::Create("Analytics").Add<Game::AnalyticsInit>();
    analytics.IOS_APPSTORE_ID = ids->AppStore;
    analytics.BRONTAVELL_GAME_ID = ids->Publisher;
}

} // namespace Content
