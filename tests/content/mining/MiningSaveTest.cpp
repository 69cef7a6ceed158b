#include "content/GameTest.h"
#include "engine/save/SaveStore.h"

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

} // namespace
