#include "content/GameTest.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/UiQueries.h"
#include "game/menus/mining/OfflineTimeHolder.h"

namespace {

using MiningSave = Testing::GameTest;

TEST_F(MiningSave, TheSpentTimeIsSavedInTheFrameThatSavesWhatItPaid)
{
    ASSERT_TRUE(Play("set-save CurrentChapter 4\n set-save OfflineSeconds 3600\n wait-scene MainMenu\n wait 1\n"
                     "tap OpenMining\n wait 1\n tap ClaimMining"));
    EXPECT_GE(Engine::SaveStore::Load("OfflineSeconds", 0), 3600);

    EnterScene(Content::SceneIndex::MainMenu);

    EXPECT_GE(Engine::SaveStore::Load("Balance_Money", 0), 250);
    EXPECT_LE(Engine::SaveStore::Load("OfflineSeconds", 3600), 1);
}

TEST_F(MiningSave, TheBarsEndIsNamedOnlyWhileTheTimeMinedIsShortOfIt)
{
    const auto shows = [](std::string_view text) {
        return std::ranges::any_of(Engine::UiQueries::VisibleTexts(),
                                   [text](const auto& shown) { return shown->Text() == text; });
    };
    ASSERT_TRUE(Play("set-save CurrentChapter 4\n set-save OfflineSeconds 3600\n wait-scene MainMenu\n wait 1\n"
                     "tap OpenMining\n wait 1\n expect 1h 0m"));
    EXPECT_TRUE(shows("12h"));

    ASSERT_TRUE(Play("tap CloseMining\n wait 0.5"));
    Find<Game::OfflineTimeHolder>().CHEAT_ADD_OFFLINE_TIME(Game::OfflineTimeHolder::MAX_OFFLINE_SECONDS);
    ASSERT_TRUE(Play("tap OpenMining\n wait 1\n expect 13h 0m"));
    EXPECT_FALSE(shows("12h"));
}

} // namespace
