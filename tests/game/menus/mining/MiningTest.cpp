/*
 * Checks how time away and time in play turn into mining rewards, and how the panels let the
 * player claim them. ComeBackAfter() launches with the clock moved and creates the time holder;
 * OpenPanelsWith() then sets an exact mining time on that holder and builds the panels, so it has
 * to come second. Claims and watched videos end up in the shared reward holder, which Queued()
 * sums up as text.
 */
#include "engine/ui/UiBlock2D.h"
#include "game/menus/mining/MiningPanels.h"
#include "game/menus/mining/OfflineTimeHolder.h"
#include "game/progression/keys/KeyImageLibrary.h"
#include "game/progression/visuals/CountVisuals.h"
#include "game/support/LiveFeatureTest.h"
#include "torvelin/bars/TorvelinProgressBar.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace {

constexpr int HOUR = 3600;

class MiningTest : public Testing::LiveFeatureTest {
protected:
    // The seconds are added to the current clock, so calls in a row add up, and a negative number
    // sets the clock back.
    void ComeBackAfter(int seconds)
    {
        LaunchAt(Clock.AddSeconds(seconds));
        Make<OfflineTimeHolder>([](auto& holder) { holder.OfflineTimeUpdated = Event(); });
        Step();
    }

    // Wires the parts that both panels have under the same member names; whatever belongs to one
    // panel is added by the caller.
    template <class T>
    static T& AddPanel(SceneObject& root)
    {
        T& panel = root.Add<T>();
        panel.OnClaim = Event();
        panel.XpView = root.AddChild("Xp");
        panel.RandomTokenView = root.AddChild("Tokens");
        panel.XpText = Text(root);
        panel.RandomTokenText = Text(root);
        ItemView& coins = Part<ItemView>(root);
        coins.SetVisuals<CoinVisual>().CountText = Text(root);
        panel.CoinView = coins;
        auto& keys = Part<ItemView>(root).SetVisuals<KeyVisual>();
        keys.ImageLibrary = &Assets::Get<KeyImageLibrary>("KeyImages");
        keys.ImageBlock = Part<UiBlock2D>(root);
        keys.AmountTextBlock = Text(root);
        panel.KeyView = keys.View();
        return panel;
    }

    // The time is set directly instead of through an absence, so a test can go past the twelve
    // hours that one absence may add.
    void OpenPanelsWith(int seconds)
    {
        OfflineTimeHolder::Instance()->ResetTime();
        OfflineTimeHolder::Instance()->CHEAT_ADD_OFFLINE_TIME(seconds);
        Build("Mining", [&](SceneObject& root) {
            Quick = &AddPanel<QuickMinePanel>(root);
            Quick->ClaimButton = VideoButton(root, "quick");
            Quick->ResetTimerText = Text(root);
            Quick->ClaimAmountText = Text(root);

            Panel = &AddPanel<QuorbyMiningPanel>(root);
            Panel->QuickPanel = Quick;
            Panel->ProgressBar = Part<TorvelinProgressBar>(root);
            Panel->ProgressBar->Fill = Part<UiBlock2D>(root);
            Panel->ProgressBarNeedle = root.AddChild("Needle");
            Panel->ClaimButton = Part<TorvelinButton>(root);
            Panel->ClaimX2Button = VideoButton(root, "double");
            Panel->ClaimCountdownView = root.AddChild("Countdown");
            Panel->ClaimCountdownText = Text(root);

            Dots = &root.Add<QuorbyMiningNotify>();
            Dots->RedDot = root.AddChild("Red");
            Dots->PinkDot = root.AddChild("Pink");
            // The panel and the notifier share these two flags, so what the panel finds claimable
            // is what the dots react to.
            Dots->CanCollectOfflineReward = Panel->CanCollectOfflineReward = &Assets::Add<BoolRef>("CanCollect");
            Dots->CanColletQuickMineReward = Panel->CanColletQuickMineReward = &Assets::Add<BoolRef>("CanQuickMine");
        });
        Step();
    }

    static std::string Queued()
    {
        // XP, coins and keys are summed amounts, whereas the token figure is the number of queued
        // token rewards.
        return Format("{} xp, {} coins, {} tokens, {} keys", TotalAmount(StoreRewardHolder::GetXpRewards()),
                      TotalAmount(StoreRewardHolder::GetCoinTimeRewards()), StoreRewardHolder::GetTokenRewards().size(),
                      TotalAmount(StoreRewardHolder::GetKeyRewards()));
    }

    QuorbyMiningPanel* Panel = nullptr;
    QuickMinePanel* Quick = nullptr;
    QuorbyMiningNotify* Dots = nullptr;
};

TEST_F(MiningTest, EachAbsenceAddsAtMostTwelveHoursAndAClockSetBackNothing)
{
    // The first launch has no earlier one to measure from and gives 0. After that 20 hours count
    // as 12, 10 more make 22, an hour backwards changes nothing, and MAX_INT seconds add another
    // 12 to reach 34.
    const std::pair<int, int> absences[] = {
        {5 * HOUR, 0}, {20 * HOUR, 12 * HOUR}, {10 * HOUR, 22 * HOUR}, {-HOUR, 22 * HOUR}, {MAX_INT, 34 * HOUR}};
    for (const auto& [away, total] : absences) {
        ComeBackAfter(away);
        EXPECT_EQ(OfflineTimeHolder::OfflineSeconds(), total) << away;
    }
}

TEST_F(MiningTest, TimeCountsWhileRunningAndOverAPause)
{
    ComeBackAfter(0);
    RunFor(3.1f);
    App().SetPaused(true);
    // Pausing writes the total to disk in whole seconds, so 3.1 seconds are stored as 3.
    EXPECT_EQ(ReadSaveFile("OfflineSeconds"), "3");
    Clock = Clock.AddSeconds(100);
    App().SetPaused(false);
    // No frame runs during the pause; the 100 seconds come from the clock: 3 + 100 = 103.
    EXPECT_EQ(OfflineTimeHolder::OfflineSeconds(), 103);
}

TEST_F(MiningTest, TheYieldFollowsTimeLevelAndPerk)
{
    struct Case {
        int Seconds;
        int Level;
        bool IsProMiner;
        const char* Yield;
    };
    // An hour is worth 250 coins per level, and the perk adds half: 250 becomes 375, and 2500 for
    // ten hours becomes 3750. One second short of 20 hours, the coins round to 5000 while tokens
    // stay at 19 and keys at 1.
    const Case cases[] = {
        {HOUR, 1, false, "1 xp, 250 coins, 1 tokens, 0 keys"},
        {HOUR, 1, true, "2 xp, 375 coins, 2 tokens, 0 keys"},
        {HOUR, 5, false, "3 xp, 1250 coins, 3 tokens, 0 keys"},
        {10 * HOUR, 1, true, "24 xp, 3750 coins, 15 tokens, 1 keys"},
        {20 * HOUR - 1, 1, false, "33 xp, 5000 coins, 19 tokens, 1 keys"},
    };
    for (const Case& row : cases) {
        // The reward holder is shared by the whole program, so each row needs a fresh start or the
        // yields would add up.
        Relaunch();
        SaveStore::Save("PlayerXpLevel", row.Level);
        ComeBackAfter(0);
        SaveStore::Save("perk_pro_miner", row.IsProMiner);
        OpenPanelsWith(row.Seconds);
        Panel->Claim();
        // The second claim finds no time left and must not change the yield.
        Panel->Claim();
        EXPECT_EQ(Queued(), row.Yield);
    }
}

TEST_F(MiningTest, ClaimingOpensAtTenMinutesAndAVideoDoublesIt)
{
    ComeBackAfter(0);
    OpenPanelsWith(599);
    EXPECT_FALSE(Panel->ClaimButton->Interactable);
    EXPECT_FALSE(IsShown(*Panel->ClaimX2Button));
    EXPECT_EQ(Panel->ClaimCountdownText->Text(), "1s");
    // With the claim still a second away, the quick mine alone lights the pink dot.
    EXPECT_TRUE(Dots->PinkDot->IsActiveSelf());

    RunFor(1.1f);
    // Called directly, so the checks do not depend on when the panel next refreshes itself.
    Panel->UpdateUI();
    EXPECT_TRUE(Panel->ClaimButton->Interactable);
    EXPECT_FALSE(Panel->ClaimCountdownView->IsActiveSelf());
    EXPECT_TRUE(Dots->RedDot->IsActiveSelf());
    // The quick mine has not been used, yet pink goes out: the red dot takes precedence.
    EXPECT_FALSE(Dots->PinkDot->IsActiveSelf());

    Watch("double");
    Watch("double");
    // Ten minutes earn 250 * 600 / 3600 = 41.7 coins, rounded to 42 and then doubled to 84;
    // doubling first would give 83. The second video adds nothing, since the first one used up the
    // time.
    EXPECT_EQ(Queued(), "0 xp, 84 coins, 0 tokens, 0 keys");
    EXPECT_EQ(OfflineTimeHolder::OfflineSeconds(), 0);
}

TEST_F(MiningTest, TheQuickMinePaysTwiceADayAndLeavesTheMiningTimeAlone)
{
    ComeBackAfter(0);
    OpenPanelsWith(100);
    EXPECT_EQ(Quick->ClaimAmountText->Text(), "(2) WATCH");
    // One video more than the daily two. The total of 1000 coins is two payouts of 500, so the
    // third paid nothing.
    for (int i = 0; i < 3; ++i) {
        Watch("quick");
    }
    Step();

    EXPECT_EQ(Queued(), "6 xp, 1000 coins, 4 tokens, 0 keys");
    EXPECT_FALSE(Quick->ClaimButton->Reacts());
    EXPECT_EQ(Quick->ResetTimerText->Text(), "Resets in: 13h 59m");
    EXPECT_FALSE(Dots->PinkDot->IsActiveSelf());
    // The 100 seconds set at the start are still there, as the quick mine does not draw on them.
    EXPECT_EQ(OfflineTimeHolder::OfflineSeconds(), 100);
}

} // namespace
