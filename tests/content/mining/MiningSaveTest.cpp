/*
 * Checks that mined time and the coins it pays reach the disk together, by reading the save files
 * themselves, and that the mining bar's end label goes away once it has been passed. The writer
 * works on its own thread, so the files are polled in real time while scripts advance the game.
 */
#include "content/GameTest.h"
#include "engine/core/Json.h"
#include "engine/save/Files.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/UiQueries.h"
#include "game/menus/mining/OfflineTimeHolder.h"

#include <chrono>
#include <functional>
#include <thread>

namespace {

class MiningSave : public Testing::GameTest {
protected:
    /// The number in a key's file, or -1 when there is none.
    static int OnDisk(const std::string& key)
    {
        // A file that can't be parsed or holds no integer also gives -1, just like a missing one.
        const std::optional<std::string> text = Engine::ReadWholeFile(Engine::SaveStore::Folder() + "/" + key);
        const std::optional<Engine::Json> value = text ? Engine::Json::Parse(*text) : std::nullopt;
        return value ? value->AsInt().value_or(-1) : -1;
    }

    /// Waits up to `seconds` of real time for the writer's thread, without asking it to hurry.
    static bool BecomesTrue(const std::function<bool()>& holds, float seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (!holds() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks once more after the deadline, so a condition that came true during the last sleep
        // still counts.
        return holds();
    }
};

TEST_F(MiningSave, TheSpentTimeReachesTheDiskWithWhatItPaid)
{
    constexpr float PATIENCE = 10.0f;
    ASSERT_TRUE(Play("set-save CurrentChapter 4\n set-save OfflineSeconds 3600\n wait-scene MainMenu\n wait 1"));
    // The hour must be on disk before the claim. A missing file reads as -1, which is below 3600
    // and would pass for spent time.
    ASSERT_TRUE(BecomesTrue([] { return OnDisk("OfflineSeconds") >= 3600; }, PATIENCE));

    ASSERT_TRUE(Play("tap OpenMining\n wait 1\n tap ClaimMining\n wait 2"));
    const auto isSpent = [] { return OnDisk("OfflineSeconds") < 3600; };
    const auto isPaid = [] { return OnDisk("Balance_Money") >= 250; };
    // Expected to run out: neither file may change for 0.2 seconds while the rewards wait to be
    // claimed.
    EXPECT_FALSE(BecomesTrue([&] { return isSpent() || isPaid(); }, 0.2f))
        << "the claim is on disk while its rewards are pending";

    ASSERT_TRUE(Play("tap ClaimRewards\n wait 1"));
    // A crash now must neither let the same hours be claimed again nor lose what they paid.
    EXPECT_TRUE(BecomesTrue([&] { return isPaid() && OnDisk("OfflineSeconds") == 0; }, PATIENCE))
        << "OfflineSeconds " << OnDisk("OfflineSeconds") << ", Balance_Money " << OnDisk("Balance_Money");
}

TEST_F(MiningSave, TheBarsEndIsNamedOnlyWhileTheTimeMinedIsShortOfIt)
{
    // Compares whole texts, so "12h" isn't found inside a longer one.
    const auto shows = [](std::string_view text) {
        return std::ranges::any_of(Engine::UiQueries::VisibleTexts(),
                                   [text](const auto& shown) { return shown->Text() == text; });
    };
    ASSERT_TRUE(Play("set-save CurrentChapter 4\n set-save OfflineSeconds 3600\n wait-scene MainMenu\n wait 1\n"
                     "tap OpenMining\n wait 1\n expect 1h 0m"));
    EXPECT_TRUE(shows("12h"));

    ASSERT_TRUE(Play("tap CloseMining\n wait 0.5"));
    // Adds the full 12 hours to the hour already mined, which gives the 13h shown next: the time
    // may run past the bar's end.
    Find<Game::OfflineTimeHolder>().CHEAT_ADD_OFFLINE_TIME(Game::OfflineTimeHolder::MAX_OFFLINE_SECONDS);
    ASSERT_TRUE(Play("tap OpenMining\n wait 1\n expect 13h 0m"));
    EXPECT_FALSE(shows("12h"));
}

} // namespace
