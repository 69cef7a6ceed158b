/*
 * Checks the services that work on local files and assets: an SDK that becomes ready after a
 * delay, remote settings with fallbacks, and notices and events written as JSON lines under
 * .services in the data folder. Listeners and events given too early are kept until their service
 * has started, while later ones take effect at once.
 */
#include "engine/services/Analytics.h"
#include "engine/services/PublishingSdk.h"
#include "engine/services/RemoteSettings.h"
#include "engine/services/ServiceJournal.h"
#include "support/EngineTest.h"

#include <filesystem>

using namespace Engine;

namespace {

using LocalServicesTest = Testing::EngineTest;

TEST_F(LocalServicesTest, TheSdkIsReadyShortlyAfterItIsInitialised)
{
    PublishingSdk& sdk = PublishingSdk::Current();
    std::string heard;
    const Object leaver;
    // Goes first, so that its exception would silence the next listener if it were not caught and
    // logged.
    sdk.AddReadyListener(*this, [] { throw std::runtime_error("a broken listener"); });
    sdk.AddReadyListener(*this, [&] { heard += "early "; });
    sdk.AddReadyListener(leaver, [&] { heard += "removed "; });
    sdk.RemoveReadyListener(leaver);
    RunFor(1);
    sdk.Initialize();
    sdk.Initialize();
    EXPECT_FALSE(sdk.IsReady());
    EXPECT_FALSE(sdk.IsRewardedVideoAvailable());

    RunFor(1);
    sdk.AddReadyListener(*this, [&] { heard += "late"; });
    // The second Initialize brings no second call, and a listener added after readiness is called
    // without another frame.
    EXPECT_EQ(heard, "early late");
    EXPECT_TRUE(sdk.IsRewardedVideoAvailable());
    EXPECT_TRUE(TakeError("a broken listener"));
}

TEST_F(LocalServicesTest, RemoteSettingsComeFromTheAssetAndLevelNoticesGoToAFile)
{
    Assets::Add<RemoteSettings>(RemoteSettings::NAME).Values = {{"Difficulty", "2"}};
    PublishingSdk& sdk = PublishingSdk::Current();
    EXPECT_EQ(sdk.GetRemoteSetting("Difficulty", "0"), "2");
    EXPECT_EQ(sdk.GetRemoteSetting("Weather", "fair"), "fair");

    sdk.LevelStarted(3, "");
    sdk.LevelFailed(3, "");
    EXPECT_EQ(ReadSaveFile(".services/levels.jsonl"), R"({"notice":"started","level":3,"text":""}
{"notice":"failed","level":3,"text":""}
)");
}

TEST_F(LocalServicesTest, EventsWaitForDataCollectionAndKeepTheirFieldsInOrder)
{
    Analytics& analytics = Analytics::Current();
    analytics.Initialize("production", *this, [&] { analytics.StartDataCollection(); });
    // The fields are not in alphabetical order and 6000000000 does not fit in 32 bits, so sorting
    // or narrowing would show in the file.
    analytics.CustomEvent("first", {{"z", 1}, {"a", std::int64_t{6'000'000'000}}});
    EXPECT_EQ(ReadSaveFile(".services/analytics.jsonl"), std::nullopt);

    Step(2);
    analytics.CustomEvent("second", {{"text", "two\nlines"}});
    // In a raw string \n is a backslash and an n: the line break is escaped, which keeps one event
    // on one line.
    EXPECT_EQ(ReadSaveFile(".services/analytics.jsonl"), R"({"name":"first","fields":{"z":1,"a":6000000000}}
{"name":"second","fields":{"text":"two\nlines"}}
)");
}

TEST_F(LocalServicesTest, AJournalStaysWithinItsCapAndKeepsTheNewestLines)
{
    ServiceJournal journal("test.jsonl");
    for (int line = 0; line < 50; ++line) {
        // Fifty lines of a tenth of the cap come to about five times what one file may hold.
        journal.Append(std::string(ServiceJournal::MAX_BYTES / 10, 'x'));
    }
    journal.Append("last");
    for (const auto& file : std::filesystem::directory_iterator(DataFolder() + "/.services")) {
        EXPECT_LE(file.file_size(), ServiceJournal::MAX_BYTES);
    }
    EXPECT_TRUE(ReadSaveFile(".services/test.jsonl")->ends_with("\"last\"\n"));
}

} // namespace
