/*
 * Drives the missions panel in the running game: a test presets save values, opens the panel from
 * the main menu, taps cards, and reads the result back through small helpers. Chests and dots come
 * back as strings of letters, so a whole state is compared in one line. OpenMissions has to come
 * before TapCard, Chests, Dots and Bar, since these look up objects of the open menu. The tests on
 * counting skip the cards and read the progress stored in the mission assets after a level-up, an
 * arena fight or raised battle events.
 */
#include "content/GameTest.h"
#include "content/battle/BattleShared.h"
#include "content/chapters/Chapters.h"
#include "content/missions/MissionAssets.h"
#include "engine/ui/ListView.h"
#include "engine/ui/UiQueries.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/kills/KillInfoCollector.h"
#include "game/menus/missions/MissionDataSo.h"
#include "game/menus/missions/MissionRewardChest.h"
#include "game/menus/missions/MissionRewardController.h"
#include "game/menus/missions/MissionVisual.h"
#include "game/menus/store/StoreRewardHolder.h"
#include "game/progression/equipment/EquipmentDataSo.h"
#include "game/progression/equipment/EquipmentInstance.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "torvelin/bars/TorvelinProgressBar.h"

using namespace Content;
using namespace Engine;
using namespace Game;

namespace {

class MissionScreen : public Testing::GameTest {
protected:
    // The presets may end without a newline, because the text joined to them starts with one.
    // Chapter 4 is the default since the way to the mine is still locked at chapter 3.
    void OpenMissions(const std::string& presets = {}, int chapter = 4)
    {
        ASSERT_TRUE(Play(presets + Format("\n set-save CurrentChapter {}\n", chapter) +
                         "wait-scene MainMenu\n wait 1\n tap OpenMissions\n wait 1"));
    }

    static MissionDataSo& Mission(std::string_view key) { return Assets::Get<MissionDataSo>(key); }

    /// Scrolls to the mission's card and taps whichever button it shows.
    void TapCard(std::string_view key)
    {
        auto& list = Find<ListView>("MissionList");
        for (int i = 0; i < list.DataSourceItemCount(); ++i) {
            // Cards are told apart by the description they show, so the descriptions have to
            // differ between the missions of a tab; with two alike, the first in the list would be
            // tapped.
            const auto& card = list.TryGetItemView(i)->GetVisuals<MissionVisual>();
            if (card.DescriptionText->Text() == Mission(key).InfoData.Description) {
                // The tap goes to a point on the screen, so the rectangle is read only after the
                // list has scrolled and the game has stepped; read earlier, it would give the
                // card's old place.
                list.ScrollToIndex(i);
                Player.Step(2);
                Player.Tap(UiQueries::ScreenRect(*card.DefaultState->Parent()->GetComponent<UiBlock>()).Center());
                return;
            }
        }
        // Reached when no card of the open tab matches, for example when a weekly mission is asked
        // for on the daily tab.
        FAIL() << key;
    }

    /// A letter a chest: Claimed, Ready or Waiting.
    std::string Chests() const
    {
        std::string chests;
        for (const auto& chest : Find<MissionRewardController>().Chests) {
            // The claimed icon is asked first and wins over the button. "RCWWW" therefore means
            // that the first chest can be claimed, the second has been, and three still wait.
            chests += chest->ClaimedChestIcon->IsActiveSelf() ? 'C' : (chest->ClaimButton->IsActiveSelf() ? 'R' : 'W');
        }
        return chests;
    }

    /// Those of the side button, the daily tab and the weekly tab: Red, Pink or none.
    std::string Dots() const
    {
        const auto& button = Find<MissionNotifyController>();
        const auto& tabs = Find<MissionTabNotifyController>();
        // Red is asked before pink, so an object with both lit reads as R. The pink dot may be
        // null, as it is for the weekly tab, which can therefore read only R or a dash.
        const auto letter = [](Ref<SceneObject> red, Ref<SceneObject> pink) {
            return red->IsActiveSelf() ? 'R' : (pink && pink->IsActiveSelf() ? 'P' : '-');
        };
        // The braces build a string out of three characters, in the order side button, daily tab,
        // weekly tab.
        return {letter(button.RedDot, button.PinkDot), letter(tabs.DailyTabRedNotify, tabs.DailyTabPinkNotify),
                letter(tabs.WeeklyTabRedNotify, nullptr)};
    }

    float Bar() const { return Find<MissionRewardController>().ProgressBar->Progress(); }
};

TEST_F(MissionScreen, BadgesFillTheBarAfterASecondAndEachTabHasItsOwnChests)
{
    // One daily mission is claimed beforehand and another is ready, while the week has its own
    // claimed mission and its first chest already taken. The daily chests must show nothing of
    // that weekly chest.
    OpenMissions("set-save daily_win_Progress 1\n set-save daily_battles_IsClaimed true\n"
                 "set-save weekly_wins_IsClaimed true\n set-save weekly_chest_0 true");
    EXPECT_EQ(Chests(), "RWWWW");

    TapCard("daily_win");
    // Checked on both sides of the delay: 0.8 s after the tap the bar still stands at 0.2 from the
    // mission claimed beforehand, and at 1.6 s it has reached 0.4.
    Player.Wait(0.8f);
    EXPECT_FLOAT_EQ(Bar(), 0.2f);
    Player.Wait(0.8f);
    EXPECT_FLOAT_EQ(Bar(), 0.4f);
    EXPECT_EQ(Chests(), "RRWWW");

    ASSERT_TRUE(Play("tap WeeklyMissions"));
    // The week's bar stands at 0.25 from its own claimed mission, untouched by the 0.4 just
    // reached on the daily tab.
    EXPECT_FLOAT_EQ(Bar(), 0.25f);
    EXPECT_EQ(Chests(), "CWWWW");

    ASSERT_TRUE(Play("tap DailyMissions"));
    auto& chest = Find<MissionRewardChest>("BadgeChest2");
    // Claimed twice by direct calls, so that the second one arrives whatever the button shows. The
    // gem rewards must still number one, and the first chest stays ready although the second was
    // taken before it.
    chest.Claim();
    chest.Claim();
    EXPECT_EQ(Chests(), "RCWWW");
    EXPECT_EQ(StoreRewardHolder::GetGemRewards().size(), 1U);
}

TEST_F(MissionScreen, TheDotsAreRedForAClaimAndPinkForAVideo)
{
    // The week starts at 18 claims, so the login and the video claimed below bring it to 20.
    OpenMissions("set-save weekly_missions_Progress 18");
    EXPECT_EQ(Dots(), "RR-");
    TapCard("daily_login");
    Player.Wait(2);
    // With the login claimed nothing is ready, and the video still to be watched turns both dots
    // pink.
    EXPECT_EQ(Dots(), "PP-");

    // The first tap plays the video, and the dots turn red once it can be claimed; the second tap
    // on the same card claims it.
    TapCard("daily_video");
    Player.Wait(5);
    EXPECT_EQ(Dots(), "RR-");

    // Twenty badges now, and the twentieth claim of the week.
    TapCard("daily_video");
    ASSERT_TRUE(Play("wait 2"));
    EXPECT_EQ(Dots(), "RRR");
    ASSERT_TRUE(Play("tap ClaimBadgeChest"));
    // Taking the chest clears the daily tab, while the side button stays red for what the weekly
    // tab still has to claim.
    EXPECT_EQ(Dots(), "R-R");
}

TEST_F(MissionScreen, ATabWithNoChestLeftLightsNoDot)
{
    std::string claimed;
    for (int i = 0; i < MissionAssets::CHEST_COUNT; ++i) {
        claimed += Format("set-save daily_chest_{} true\n", i);
    }
    OpenMissions(claimed);
    // Shows that the dots are dark for want of a chest: there is still a mission to claim, which
    // would light them otherwise.
    EXPECT_TRUE(Mission("daily_login").IsClaimable());
    EXPECT_EQ(Dots(), "---");
}

TEST_F(MissionScreen, EachGoButtonLeadsToWhereItsMissionIsDone)
{
    OpenMissions();
    const std::pair<const char*, const char*> ways[] = {
        {"daily_crate", "StorePage"},  {"daily_upgrades", "EquipmentPage"}, {"daily_win", "BattlePage"},
        {"daily_kills", "BattlePage"}, {"daily_battles", "BattlePage"},     {"daily_mining", "Mining"}};
    for (const auto& [mission, screen] : ways) {
        SCOPED_TRACE(mission);
        ASSERT_TRUE(Play("wait 1"));
        TapCard(mission);
        Player.Wait(1);
        EXPECT_TRUE(Find(screen).IsActiveInHierarchy());
        EXPECT_FALSE(Find("Missions").IsActiveSelf());
        // The Go button has closed the panel, so it is switched on again directly; the next round
        // can then tap its card from whichever screen this one led to.
        Find("Missions").SetActive(true);
    }
}

TEST_F(MissionScreen, TheWayToTheMineStopsAtItsLock)
{
    // One chapter short of the 4 that the message asks for.
    OpenMissions({}, 3);
    TapCard("daily_mining");
    EXPECT_TRUE(Play("wait 0.5\n expect Reach Chapter 4 to unlock Mining"));
    EXPECT_FALSE(Find("Mining").IsActiveSelf());
}

TEST_F(MissionScreen, AnItemsNewLevelCountsInBothSets)
{
    OpenMissions();
    auto& inventory = *PlayerEquipmentInventory::Instance();
    const auto bow =
        inventory.GetEquipmentInstance(&Assets::Get<EquipmentDataSo>("Bow"), 1, EquipmentRarity::Common, false);
    inventory.AddItem(bow);
    // A single level gained has to count once in the daily mission and once in the weekly one.
    bow->LevelUp();

    EXPECT_EQ(Mission("daily_upgrades").ProgressData.CurrentCount, 1);
    EXPECT_EQ(Mission("weekly_upgrades").ProgressData.CurrentCount, 1);
}

TEST_F(MissionScreen, AnArenaCountsThePlayersKillsTheWinAndTheBattle)
{
    ASSERT_TRUE(Play("enter-scene Arena1\n wait-text FIGHT!\n wait 1"));
    auto& player = Find<ActorHealth>("Player");
    auto bots = SceneObject::FindAll<ActorHealth>();
    // The search finds the player's health as well, and it has to go before the loop, or he would
    // be struck down with the rest.
    std::erase(bots, &player);
    // The last bot kills the first and is still standing then, because the loop reaches him last.
    // The player kills all the others, which with n bots makes n - 1 kills.
    for (const auto& bot : bots) {
        // The first is not the player's doing.
        ActorHealth& killer = bot == bots.front() ? *bots.back() : player;
        bot->TakeDamage(bot->MaxHealth, killer);
        KillInfoCollector::CollectKillInfo(killer, *bot, &Assets::Get<EquipmentDataSo>("Gun"));
    }
    // Leaves the match time to end, since the win and the battle are counted as well as the kills.
    Player.Wait(5);

    EXPECT_EQ(Mission("weekly_kills").ProgressData.CurrentCount, std::ssize(bots) - 1);
    EXPECT_EQ(Mission("daily_kills").ProgressData.CurrentCount, 5);
    EXPECT_EQ(Mission("weekly_wins").ProgressData.CurrentCount, 1);
    EXPECT_EQ(Mission("daily_battles").ProgressData.CurrentCount, 1);
}

TEST_F(MissionScreen, ThePracticeFightCountsForNothing)
{
    OpenMissions();
    // Has to be set before the events are raised, so that whoever counts them already finds the
    // practice fight marked.
    Chapters().IsTutorialLevel->SetValue(true);
    // The events are raised by hand, so no fight is needed; each of them would otherwise move a
    // daily mission.
    for (Torvelin::GameEvent* deed : {BattleEvents().PlayerKill, BattleEvents().Won, BattleEvents().Ended}) {
        deed->Raise();
    }

    for (const char* mission : {"daily_kills", "daily_win", "daily_battles", "weekly_kills", "weekly_wins"}) {
        EXPECT_EQ(Mission(mission).ProgressData.CurrentCount, 0) << mission;
    }
}

} // namespace
