/*
 * Checks how chapter progress is read from the save, how wins and claimed milestones move the
 * player on, and what is written back. Boot builds the assets and the controller, the first frame
 * loads the progress, and Relaunch ends the run but keeps the save, so a test can follow a value
 * over several starts. Chapters are numbered from 1 in CurrentChapter and in the map keys, but
 * from 0 in keys such as Chapter_0_currentWinCount.
 */
#include "engine/save/SaveStore.h"
#include "game/menus/chapters/ChapterLibrary.h"
#include "game/menus/chapters/ChapterSo.h"
#include "game/menus/chapters/ChapterUnlockableSo.h"
#include "game/menus/chapters/FeatureOpener.h"
#include "game/menus/chapters/PlayerChapterController.h"
#include "game/support/DamagedSaveCase.h"
#include "support/EngineTest.h"
#include "torvelin/events/GameEvent.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace {

/// Three chapters with milestones at one and two wins. Each opens a map, whose keys begin with "Map".
class ChapterRules : public Testing::EngineTest {
protected:
    // Leaves the controller made but not started: the saved progress is not taken up until a frame
    // has run.
    void Boot()
    {
        Library = &Assets::Add<ChapterLibrary>("Chapters");
        Library->CurrentChapterIndex = &Assets::Add<IntRef>("Current");
        for (int count = 0; count < 3; ++count) {
            auto& chapter = Assets::Add<ChapterSo>("Chapter");
            chapter.TargetWinCount = 2;
            chapter.RewardData.resize(2);
            chapter.RewardData[0].TargetWinCount = 1;
            chapter.RewardData[1].TargetWinCount = 2;
            chapter.Unlockables = {&Assets::Add<UnlockableMap>("Map")};
            chapter.Unlockables[0]->SaveKey = "Map";
            Library->ChapterList.push_back(&chapter);
        }
        Won = &Assets::Add<GameEvent>("Won");
        IsTutorial = &Assets::Add<BoolRef>("IsTutorial");
        Make<PlayerChapterController>([this](PlayerChapterController& controller) {
            controller.CurrentChapterIndex = Library->CurrentChapterIndex;
            controller.Library = Library;
            controller.LevelCompletedEvent = Won;
            controller.IsTutorialLevel = IsTutorial;
        });
    }

    void Start()
    {
        Boot();
        Step();
    }

    int Current() const { return Library->CurrentChapterIndex->Value(); }
    // Takes a chapter number from 1 to 3, as Current gives it, while the list counts from 0.
    UnlockableMap& MapOf(int number) const
    {
        return static_cast<UnlockableMap&>(*Library->ChapterList[number - 1]->Unlockables[0]);
    }

    ChapterLibrary* Library = nullptr;
    GameEvent* Won = nullptr;
    BoolRef* IsTutorial = nullptr;
};

TEST_F(ChapterRules, StartsInTheSavedChapterHeldToTheListAndOpensEverythingUpToIt)
{
    // Saves outlast Relaunch, so the cases share one save and go upwards: none expects a map to be
    // closed that an earlier one opened.
    for (const auto& [saved, expected] : {std::pair{-4, 1}, {2, 2}, {MAX_INT, 3}}) {
        Relaunch();
        SaveStore::Save("CurrentChapter", saved);
        Start();
        EXPECT_EQ(Current(), expected);
        EXPECT_EQ(Library->GetNextChapter() == nullptr, expected == 3);
        for (int number = 1; number <= 3; ++number) {
            EXPECT_EQ(MapOf(number).IsUnlocked, number <= expected) << saved;
        }
    }
}

TEST_F(ChapterRules, SavesEveryWinOutsideTheTutorialAtOnceAndCountsPastTheTarget)
{
    Start();
    IsTutorial->SetValue(true);
    Won->Raise();
    IsTutorial->SetValue(false);
    for (int wins = 0; wins < 3; ++wins) {
        Won->Raise();
    }
    // Read straight after the wins, with no frame or quit between. The tutorial win is missing
    // from the count, which runs on past the target of 2.
    EXPECT_EQ(ReadSaveFile("Chapter_0_currentWinCount"), "3");
    EXPECT_EQ(ReadSaveFile("Chapter_0_2_isClaimed"), "false");
    // Three wins are enough for both milestones, but neither is claimed, and wins alone do not
    // complete a chapter.
    EXPECT_FALSE(Library->GetCurrentChapter()->IsCompleted());
}

TEST_F(ChapterRules, ADamagedMilestoneCountsAsClaimedOnlyOnceReached)
{
    // An unreadable claim is settled by the wins: with 1 win the milestone at 1 counts as claimed,
    // with 0 it does not. A readable claim stands whatever the count, and a negative count becomes
    // 0.
    const Testing::CountAndClaimCase cases[] = {{"1", "12x", 1, true},
                                                {"0", "12x", 0, false},
                                                {"-5", "12x", 0, false},
                                                {"-5", "true", 0, true},
                                                {"1", "false", 1, false}};
    for (const auto& [wins, claim, winsAfter, isClaimedAfter] : cases) {
        SCOPED_TRACE(Format("{} and {}", wins, claim));
        Relaunch();
        WriteSaveFile("Chapter_0_currentWinCount", wins);
        WriteSaveFile("Chapter_0_1_isClaimed", claim);
        Start();
        TakeLog(LogLevel::Warning, "is damaged");
        const ChapterSo& first = *Library->ChapterList[0];
        EXPECT_EQ(first.CurrentWinCount, winsAfter);
        EXPECT_EQ(first.RewardData[0].IsClaimed, isClaimedAfter);
        // A claim with no file counts as unclaimed.
        EXPECT_EQ(ReadSaveFile("Chapter_0_1_isClaimed").value_or("false"), isClaimedAfter ? "true" : "false");
    }
}

TEST_F(ChapterRules, MakesUpForOneLostAdvanceAtEachStart)
{
    for (const char* key : {"Chapter_0_1_isClaimed", "Chapter_0_2_isClaimed", "Chapter_1_1_isClaimed",
                            "Chapter_1_2_isClaimed", "Chapter_2_1_isClaimed", "Chapter_2_2_isClaimed"}) {
        SaveStore::Save(key, true);
    }
    // Every milestone is claimed in the save, but no later chapter has been stored. Each start
    // moves on by one chapter only, from 1 to 2 and then from 2 to 3, and the third start stays at
    // the last one.
    for (const int expected : {2, 3, 3}) {
        Start();
        EXPECT_EQ(Current(), expected);
        EXPECT_TRUE(MapOf(expected).IsUnlocked);
        Relaunch();
    }
}

TEST_F(ChapterRules, FlagsAMapOnlyOnceInTheLifeOfTheSave)
{
    Start();
    EXPECT_EQ(ReadSaveFile("Map_1"), "true");
    EXPECT_EQ(ReadSaveFile("Map_1_forceSelectMap"), "true");
    EXPECT_EQ(ReadSaveFile("Map_1_forceSelectMap_before"), "true");
    // Clears the flag and saves that, so the next start finds a map that was flagged before. It
    // must not be flagged a second time.
    MapOf(1).ForceSelectMap = false;
    MapOf(1).Save(1);

    Relaunch();
    Start();
    EXPECT_FALSE(MapOf(1).ForceSelectMap);
}

TEST_F(ChapterRules, QuittingBeforeTheFirstFrameLeavesTheSaveAlone)
{
    SaveStore::Save("CurrentChapter", 2);
    SaveStore::Save("Chapter_1_currentWinCount", 1);
    Boot();
    // No frame has run, so the controller has not taken up the save. Writing its state at this
    // point would replace the stored 2 and 1.
    Relaunch();
    EXPECT_EQ(ReadSaveFile("CurrentChapter"), "2");
    EXPECT_EQ(ReadSaveFile("Chapter_1_currentWinCount"), "1");
}

TEST_F(ChapterRules, AFeaturesPanelOpensOnlyOnceTheFeatureIsUnlocked)
{
    auto& feature = Assets::Add<UnlockableMeta>("Feature");
    feature.SaveKey = "Feature";
    SceneObject& panel = SceneObject::Create("Panel");
    panel.SetActive(false);
    int refusals = 0;
    auto& opener = Make<FeatureOpener>([&](FeatureOpener& made) {
        made.Feature = &feature;
        made.Panel = panel;
        made.OnRefused.Connect(made, [&refusals] { ++refusals; });
    });

    opener.Open();
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_EQ(refusals, 1);

    feature.Unlock(1);
    opener.Open();
    EXPECT_TRUE(panel.IsActiveSelf());
    // The count stays at 1, so an opening that succeeds does not report a refusal as well.
    EXPECT_EQ(refusals, 1);
}

} // namespace
