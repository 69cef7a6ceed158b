/*
 * Tests how experience turns into levels, how saved progress is read back, and how a battle's
 * experience is counted and paid. Player-side tests boot the game and talk to the player's
 * controller, writing save files beforehand where loading matters. Battle-side tests build a
 * counter over hand-made stats, report kills to it by nickname, and let PayReward carry the result
 * over to the player.
 */
#include "engine/scene/Time.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/kills/KillInfoCollector.h"
#include "game/bots/identity/NicknameHolder.h"
#include "game/progression/rewards/RewardHolder.h"
#include "game/progression/stats/PlayerStatController.h"
#include "game/progression/values/GameRefValues.h"
#include "game/progression/xp/BattleXpController.h"
#include "game/progression/xp/PlayerXpController.h"
#include "game/progression/xp/XpManager.h"
#include "game/support/ProgressionTest.h"
#include "torvelin/events/GameEvent.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace {

class XpRules : public Testing::ProgressionTest {
protected:
    static PlayerXpController& Player() { return *PlayerXpController::Instance(); }
    // This is the live table, so a test that changes it changes the targets the controller works
    // with.
    static XPGroup& Table() { return Player().GetComponent<XpManager>()->XPGroupList.front(); }

    BattleXpController& MakeCounter(float xpMultiplier)
    {
        SceneObject& asleep = SceneObject::Create("Player");
        asleep.SetActive(false);
        auto& stats = asleep.Add<PlayerStatController>();
        stats.CurrentStats->XpMultiplier = std::make_shared<Stat>(xpMultiplier);
        return Make<BattleXpController>([&](auto& counter) {
            // The count starts at 7 so that a test can tell a fresh count from one that goes on
            // from the old value.
            counter.PlayerKillCountRef = &Assets::Add<IntRef>("Kills", 7);
            counter.PlayerGetsKill = &Assets::Add<GameEvent>("PlayerGetsKill");
            counter.StatController = &Assets::Add<PlayerStatControllerRef>("Stats");
            counter.StatController->SetValue(stats);
        });
    }

    void ReportKillBy(const std::string& nickname)
    {
        auto& killer = Make<ActorHealth>([](ActorHealth& health) { health.GetHpFromStat = false; });
        killer.GetObject().Add<NicknameHolder>().SetNickname(nickname);
        KillInfoCollector::OnKillInfoCollected->Invoke({.Killer = killer});
    }
};

} // namespace

TEST_F(XpRules, SurplusCarriesOverAndIsSavedAtOnce)
{
    Boot();
    const int& levelUps = CountOf(Player().OnLevelUp);

    // The targets are 100, 150 and 200. From 260, the first two levels take 250 and leave 10 on
    // level 3, and 10 of 200 gives the ratio 0.05.
    Player().AddXp(260);
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(ReadSaveFile("PlayerXpLevel"), "3");
    EXPECT_EQ(ReadSaveFile("PlayerXp"), "10");
    EXPECT_FLOAT_EQ(Player().XpRatio->Value(), 0.05f);

    // With the 10 left over this makes 400, which pays for level 3 and then for level 4 at the
    // last entry of 200, leaving nothing.
    Player().AddXp(390);
    EXPECT_EQ(Player().Level(), 5) << "past the table every level takes its last entry";
    EXPECT_EQ(Player().Xp(), 0);
}

TEST_F(XpRules, SavedLevelBelowOneCountsAsOne)
{
    WriteSaveFile("PlayerXpLevel", "-4");
    WriteSaveFile("PlayerXp", "40");
    Boot();

    EXPECT_EQ(Player().Level(), 1);
    EXPECT_EQ(Player().GetTargetXpOnThisLevel(), 100);
    EXPECT_FLOAT_EQ(Player().XpRatio->Value(), 0.4f);
}

TEST_F(XpRules, SavedXpPastItsLevelFillsItAndNoMore)
{
    // Each case holds the saved amount, the amount after loading, and the level after gaining 1
    // more. Level 2 needs 150, so 149 is enough to rise and 148 is not. Larger amounts are cut to
    // 150, which also keeps the gain on 2147483647 from overflowing. A negative amount is kept.
    const std::tuple<const char*, int, int> cases[] = {{"148", 148, 2}, {"149", 149, 3},        {"150", 150, 3},
                                                       {"151", 150, 3}, {"2147483647", 150, 3}, {"-20", -20, 2}};
    for (const auto& [saved, kept, levelAfterGain] : cases) {
        SCOPED_TRACE(saved);
        // Relaunch comes before the files are written and Boot after, so each case loads its own
        // save.
        Relaunch();
        WriteSaveFile("PlayerXpLevel", "2");
        WriteSaveFile("PlayerXp", saved);
        Boot();
        EXPECT_EQ(Player().Xp(), kept);
        Player().AddXp(1);
        EXPECT_EQ(Player().Level(), levelAfterGain) << "no level is gained that was not earned";
    }
}

TEST_F(XpRules, LevelWithoutAPositiveTargetIsNeverLeft)
{
    Boot();
    // Zero, a negative number, a fraction below one and an empty list all have to hold the player
    // on level 1, however much is gained.
    for (const std::vector<float>& targets : {std::vector<float>{0}, {-5}, {0.5f}, {}}) {
        Table().XPValueList = targets;
        Player().AddXp(1000);
        EXPECT_EQ(Player().Level(), 1);
    }

    Table().GraphName = "Other";
    Player().AddXp(1000);
    EXPECT_EQ(Player().GetTargetXpOnThisLevel(), MAX_INT);
    EXPECT_TRUE(TakeLog(LogLevel::Info, "GraphName is invalid!"));
}

TEST_F(XpRules, BattleCountsFullMinutesAndThePlayersKillsWhileActive)
{
    Boot();
    auto& counter = MakeCounter(1.5f);
    const int& killEvents = CountOf(counter.PlayerGetsKill->OnRaise);
    // At this scale one real second is one game minute, so 2.9 seconds hold two full minutes.
    Time::SetScale(60);
    RunFor(1.5f);
    ReportKillBy("You");

    counter.SetActive(true);
    // A second activation must change nothing: were kills heard twice, the count below would be 6.
    counter.SetActive(true);
    RunFor(2.9f);
    // Three of these five match the nickname exactly; "you" differs in case. The kills reported
    // before activation and after deactivation are left out as well.
    for (const char* killer : {"You", "you", "You", "Mo", "You"}) {
        ReportKillBy(killer);
    }
    counter.SetActive(false);
    ReportKillBy("You");

    ASSERT_EQ(RewardHolder::GetXpRewards().size(), 2u);
    EXPECT_EQ(RewardHolder::GetXpRewards()[0]->Amount, 50);
    EXPECT_EQ(counter.PlayerKillCountRef->Value(), 3);
    EXPECT_EQ(killEvents, 3);

    counter.PayReward();
    // The 50 collected are multiplied by 1.5.
    EXPECT_EQ(Player().Xp(), 75);
    EXPECT_EQ(RewardHolder::GetXpRewards()[0]->Amount, 10);
}

TEST_F(XpRules, BattleXpIsPaidWithTheMultiplierOfAPlayerWhoseBodyIsGone)
{
    Boot();
    auto& counter = MakeCounter(2.0f);
    counter.SetActive(true);
    RunFor(0.1f);
    // The run after this lets the destruction take effect before the reward is paid. The
    // multiplier of 2 still has to apply, turning 30 into 60.
    counter.StatController->Value()->GetObject().Destroy();
    RunFor(0.1f);

    counter.PayReward();
    EXPECT_EQ(Player().Xp(), 0) << "nothing was earned yet";
    RewardHolder::GetXpRewards()[0]->Amount = 30;
    counter.PayReward();
    EXPECT_EQ(Player().Xp(), 60);
}
