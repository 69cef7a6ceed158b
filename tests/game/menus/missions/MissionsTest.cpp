/*
 * Checks the rules for daily and weekly missions: when they reset, when they complete and pay, how
 * they are listed, and what a damaged save turns into. StartAt() acts as one launch of the game,
 * with new mission assets, a new service and one frame, so what survives from one call to the next
 * has come through the save. The login tests need no service and create a LoginMission for each
 * visit.
 */
#include "game/menus/missions/MissionPanelController.h"
#include "game/menus/missions/MissionRewardData.h"
#include "game/menus/missions/MissionSaveLoadController.h"
#include "game/menus/missions/MissionTrackers.h"
#include "game/support/DamagedSaveCase.h"
#include "game/support/LiveFeatureTest.h"

using namespace Engine;
using namespace Game;

namespace {

class MissionRulesTest : public Testing::LiveFeatureTest {
protected:
    /// It takes three steps.
    static MissionDataSo& Mission(const std::string& key)
    {
        auto& mission = Assets::Add<MissionDataSo>(key);
        mission.InfoData.SaveKey = key;
        mission.ProgressData.RequiredCount = 3;
        mission.OnAnyMissionClaimed = Event();
        mission.OnAnyMissionCompleted = Event();
        return mission;
    }

    // Kept apart from StartAt() so a test can create the service and quit before a frame has run.
    // Each set holds a single mission, and both sets use the same chest holder.
    void AddService()
    {
        auto& library = Assets::Add<MissionLibrary>("Missions");
        library.DailyMissions = {Daily = &Mission("daily")};
        library.WeeklyMissions = {Weekly = &Mission("weekly")};
        auto& chests = Assets::Add<MissionRewardHolder>("Chests");
        chests.MissionChests.resize(2);
        Service = &Make<MissionSaveLoadController>([&](auto& service) {
            service.Library = &library;
            service.DailyRewardHolder = service.WeeklyRewardHolder = &chests;
        });
    }

    void StartAt(DateTime time)
    {
        LaunchAt(time);
        AddService();
        Step();
    }

    // AddService() points these at new objects, so after a launch they show the loaded state and
    // not the one left in memory.
    MissionDataSo* Daily = nullptr;
    MissionDataSo* Weekly = nullptr;
    MissionSaveLoadController* Service = nullptr;
};

TEST_F(MissionRulesTest, EachSetResetsWithItsChestsOnceItsCycleIsOver)
{
    // ResetsDaily and ResetsWeekly tell what this launch does to the progress made just before it,
    // and WeekBegan is the start of the cycle it leaves behind.
    struct Launch {
        DateTime Time;
        bool ResetsDaily;
        bool ResetsWeekly;
        DateTime WeekBegan;
    };
    // Dates decide, not hours: 9 March at 8:00 starts a new week although the first began at
    // 10:00. Later starts lie whole weeks after 2 March, so 29 March belongs to the week of the
    // 23rd. A clock set back to January resets the daily set but leaves the weekly cycle alone.
    const Launch launches[] = {
        {{2026, 3, 2, 23, 0, 0}, false, false, {2026, 3, 2}}, {{2026, 3, 8, 23, 59, 0}, true, false, {2026, 3, 2}},
        {{2026, 3, 9, 8, 0, 0}, true, true, {2026, 3, 9}},    {{2026, 3, 9, 9, 0, 0}, false, false, {2026, 3, 9}},
        {{2026, 3, 29, 9, 0, 0}, true, true, {2026, 3, 23}},  {{2026, 4, 29, 9, 0, 0}, true, true, {2026, 4, 27}},
        {{2026, 1, 1, 9, 0, 0}, true, false, {2026, 4, 27}},  {{9999, 12, 20, 9, 0, 0}, true, true, {9999, 12, 20}},
    };
    StartAt({2026, 3, 2, 10, 0, 0});
    for (const Launch& launch : launches) {
        SCOPED_TRACE(launch.Time.ToString());
        for (MissionDataSo* mission : {Daily, Weekly}) {
            // One step makes the count differ from 0, which is how kept progress is told from a
            // reset one below.
            mission->IncreaseProgress();
            mission->ClaimReward();
            SaveStore::Save(mission->AssetName + "_chest_1", true);
        }
        StartAt(launch.Time);

        for (const auto& [mission, resets] : {std::pair{Daily, launch.ResetsDaily}, {Weekly, launch.ResetsWeekly}}) {
            EXPECT_EQ(mission->ProgressData.CurrentCount == 0, resets);
            EXPECT_EQ(mission->IsClaimed, !resets);
            EXPECT_EQ(SaveStore::Exists(mission->AssetName + "_chest_1"), !resets);
        }
        EXPECT_EQ(Service->DateOfBeginningOfWeeklyCycle.Date(), launch.WeekBegan);
        // The hour of the very first launch stays, because the start moves on by whole weeks.
        EXPECT_EQ(Service->DateOfBeginningOfWeeklyCycle.Hour(), 10);
    }
}

TEST_F(MissionRulesTest, TheCountdownsRunToMidnight)
{
    StartAt({2026, 3, 2, 10, 0, 0});
    // The half second shows a difference: the daily countdown drops it and gives 3599.0, while the
    // weekly one keeps it. The week of 2 March ends at midnight after the 8th, one full day beyond
    // the daily reset.
    Clock = DateTime(2026, 3, 7, 23, 0, 0).AddSeconds(0.5);
    EXPECT_EQ(Service->GetDailyResetRemainingTime(), 3599.0);
    EXPECT_EQ(Service->GetWeeklyResetRemainingTime(), 86400.0 + 3599.5);
}

TEST_F(MissionRulesTest, QuittingBeforeTheFirstFrameKeepsTheProgress)
{
    StartAt(Clock);
    Daily->IncreaseProgress();
    // This launch ends without a frame. If it wrote out counts it had not loaded yet, the final
    // launch would find 0 instead of 1.
    LaunchAt(Clock);
    AddService();
    StartAt(Clock);
    EXPECT_EQ(Daily->ProgressData.CurrentCount, 1);
}

TEST_F(MissionRulesTest, AMissionCompletesOnceAndIsClaimedOnce)
{
    StartAt(Clock);
    // The counters are references that keep counting, so they are taken before the first step.
    const int& completions = CountOf(Daily->OnAnyMissionCompleted->OnRaise);
    const int& claims = CountOf(Daily->OnAnyMissionClaimed->OnRaise);
    auto& tracker = Make<MissionTracker>();
    tracker.TargetMission = {Daily};

    // Five steps for a goal of three: the count stops at 3, and the two extra steps must not raise
    // the completion event again.
    for (int i = 0; i < 5; ++i) {
        tracker.IncreaseProgress();
    }
    Daily->ClaimReward();
    Daily->ClaimReward();

    EXPECT_EQ(ReadSaveFile("daily_Progress"), "3");
    EXPECT_EQ(ReadSaveFile("daily_IsClaimed"), "true");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(claims, 1);
}

TEST_F(MissionRulesTest, ADamagedCountOrClaimNeverPaysAClaimTwiceOrUnearned)
{
    // An unreadable claim is settled by the count: at 2 of 3 it becomes unclaimed, at 3 it becomes
    // claimed, so no reward is paid a second time. A negative or unreadable count becomes 0, and a
    // readable claim is kept whatever the count.
    const Testing::CountAndClaimCase cases[] = {
        {"2", "12x", 2, false},
        {"3", "12x", 3, true},
        {"-4", "12x", 0, false},
        {"-4", "false", 0, false},
        {"12x", "true", 0, true},
        {"3", "false", 3, false},
        // Past a goal that an update has lowered: complete, and claimed only as saved.
        {"99", "false", 99, false},
        {"99", "true", 99, true},
        {"99", "12x", 99, true},
    };
    for (const auto& [count, claimed, countAfter, isClaimedAfter] : cases) {
        SCOPED_TRACE(Format("{} and {}", count, claimed));
        Relaunch();
        WriteSaveFile("daily_Progress", count);
        WriteSaveFile("daily_IsClaimed", claimed);
        StartAt(Clock);
        // A row can hold two bad values, hence two takes; rows with sound values go through the
        // same calls.
        TakeLog(LogLevel::Warning, "is damaged");
        TakeLog(LogLevel::Warning, "is damaged");
        EXPECT_EQ(Daily->ProgressData.CurrentCount, countAfter);
        EXPECT_EQ(Daily->IsClaimed, isClaimedAfter);
        EXPECT_EQ(ReadSaveFile("daily_IsClaimed"), isClaimedAfter ? "true" : "false") << "so at the next launch too";
    }
}

TEST_F(MissionRulesTest, TheListRunsFromClaimableThroughIncompleteToClaimed)
{
    auto &claimed = Mission("claimed"), &open = Mission("open"), &complete = Mission("complete");
    claimed.IsClaimed = true;
    claimed.ProgressData.CurrentCount = complete.ProgressData.CurrentCount = 3;
    MissionPanelController panel;
    panel.Library = &Assets::Add<MissionLibrary>("Missions");
    // Listed in exactly the reverse of the expected order, so a list that was never sorted fails.
    panel.Library->WeeklyMissions = {&claimed, &open, &complete};

    // Passing false asks for the weekly missions, the one set filled here.
    EXPECT_EQ(panel.GetMissions(false), (MissionList{&complete, &open, &claimed}));
    EXPECT_EQ(complete.CompareTo(nullptr), 1);
}

TEST_F(MissionRulesTest, ALoginCountsOnceADateEvenTheFirstOnAFirst)
{
    // 1 April has the same day number as 1 March, so comparing the day of the month alone would
    // miss that login.
    const std::pair<DateTime, int> visits[] = {{{2026, 3, 1, 8, 0, 0}, 1},
                                               {{2026, 3, 1, 22, 0, 0}, 0},
                                               {{2026, 4, 1, 8, 0, 0}, 1},
                                               {{2026, 4, 2, 8, 0, 0}, 1}};
    for (const auto& [time, expected] : visits) {
        Clock = time;
        // The login is raised in the frame that follows, which leaves room to attach the counter
        // between creation and Step().
        const int& logins = CountOf(Make<LoginMission>().OnLogin);
        Step();
        EXPECT_EQ(logins, expected) << time.ToString();
    }
}

TEST_F(MissionRulesTest, ADamagedLoginOrOneAheadCountsAsTodays)
{
    // A null text leaves the save as the previous visit left it. After the date of 9 March is read
    // on the 7th, the 8th already counts again: the date ahead has been replaced by the day of the
    // visit, so it does not block logins until it is reached.
    const std::tuple<const char*, DateTime, int> visits[] = {
        {"12x", {2026, 3, 5, 8, 0, 0}, 0},
        {nullptr, {2026, 3, 6, 8, 0, 0}, 1},
        {"\"2026-03-09T08:00:00.0000000+00:00\"", {2026, 3, 7, 8, 0, 0}, 0},
        {nullptr, {2026, 3, 7, 20, 0, 0}, 0},
        {nullptr, {2026, 3, 8, 8, 0, 0}, 1},
        {"\"9999-12-31T08:00:00.0000000+00:00\"", {2026, 3, 9, 8, 0, 0}, 0},
        {nullptr, {2026, 3, 10, 8, 0, 0}, 1},
    };
    for (const auto& [damage, time, expected] : visits) {
        if (damage != nullptr) {
            WriteSaveFile("LoginMission", damage);
        }
        Clock = time;
        const int& logins = CountOf(Make<LoginMission>().OnLogin);
        Step();
        TakeLog(LogLevel::Warning, "LoginMission is damaged");
        EXPECT_EQ(logins, expected) << time.ToString();
    }
}

} // namespace
