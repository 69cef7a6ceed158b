/*
 * Plays whole battles with the autoplayer and checks what is left of them. The first test wins one
 * and compares the rewards on the win screen with the difference between two relaunches, one
 * before the battle and one after it. The second plays battles on drivers of their own and
 * compares their hashes, which shows that the seed decides the course of a battle.
 */
#include "content/GameTest.h"
#include "content/Install.h"
#include "content/progression/Progression.h"
#include "drive/autoplay/Autoplay.h"
#include "drive/autoplay/BattleRecord.h"
#include "engine/ui/TextBlock.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/level_end/LevelEndPanel.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "game/progression/rewards/RewardHolder.h"
#include "game/progression/stats/BaseStatDataSo.h"
#include "game/progression/stats/StatControllerCore.h"
#include "game/progression/tokens/UpgradeTokenHolder.h"
#include "torvelin/currency/BalanceManager.h"
#include "torvelin/formats/MoneyFormat.h"

#include <numeric>

using namespace Engine;
using namespace Game;

namespace {

class WonBattleTest : public Testing::GameTest {
protected:
    static constexpr float COIN_MULTIPLIER = 1.1f;
    static constexpr float XP_MULTIPLIER = 1.5f;

    /// What the save gives the player at the next launch.
    struct Fortune {
        int Coins = 0;
        int Tokens = 0;
        std::size_t Items = 0;
        // Counted over the levels already done because a level-up in between would otherwise make
        // the gain look smaller, or even negative.
        float Xp = 0.0f; ///< Of all levels.
    };

    Fortune RelaunchAndCount()
    {
        Player.Relaunch(1);
        const auto& progression = Content::Progression();
        // Points behind the entries of the finished levels. At level 3 with 40 XP and a table that
        // begins 100, 150, the sum is 40 + 100 + 150 = 290; at level 1 only the current XP counts.
        const auto levelsDone = progression.XpTable.begin() + (progression.CurrentLevel->Value() - 1);
        Fortune fortune{.Coins = SaveStore::Load(Torvelin::BalanceManager::COIN_BALANCE_SAVE_KEY, 0),
                        .Items = PlayerEquipmentInventory::Instance()->Inventory.size(),
                        .Xp = std::accumulate(progression.XpTable.begin(), levelsDone,
                                              static_cast<float>(progression.CurrentXp->Value()))};
        // Holders are added up whatever their token, since the rewards are also compared as one
        // total.
        for (const auto holder : SceneObject::FindAll<UpgradeTokenHolder>()) {
            fortune.Tokens += holder->CurrentAmount();
        }
        return fortune;
    }
};

TEST_F(WonBattleTest, EverythingTheWinScreenListsIsInTheSaveAfterwards)
{
    const Fortune before = RelaunchAndCount();
    EnterScene(Content::SceneIndex::Arena1);
    // So that the win hangs on the autoplayer's skill in nothing but finding its rivals.
    ActorHealth& hero = Find<ActorHealth>("Player");
    hero.SetImmortal(true);
    // Each coin pick-up then pays more than the 100 it holds, and the battle more XP than it counted. Set where every
    // rebuild of the player's stats starts from: a modifier would go with the first.
    BaseStatDataSo& base = Require(hero.StatsController->BaseStatDataSo, "base stats");
    base.CoinMultiplier.BaseValue = COIN_MULTIPLIER;
    base.XpMultiplier.BaseValue = XP_MULTIPLIER;

    ASSERT_TRUE(Play("autoplay\n expect VICTORY!\n wait 1"));
    EXPECT_GT(hero.BattleStats->GetStatHolder(ResourceType::Damage)->Level(), 1) << "the autoplayer gathers";
    const StatHolder& stats = *hero.StatsController->CurrentStats;
    // The multipliers must still be in force after the battle, or equal sums below would say
    // nothing about multiplied rewards.
    EXPECT_FLOAT_EQ(stats.CoinMultiplier->Value(), COIN_MULTIPLIER);
    EXPECT_FLOAT_EQ(stats.XpMultiplier->Value(), XP_MULTIPLIER);
    // The rewards are read before the relaunch below, while the battle that earned them is still
    // loaded.
    const int coins = TotalAmount(RewardHolder::GetCoinRewards());
    const int tokens = TotalAmount(RewardHolder::GetTokenRewards());
    const std::size_t items = RewardHolder::GetEquipmentRewards().size();
    // Taken from the text itself, so that the number the player reads is the one held against the
    // save. A text that does not begin with a number throws and fails the test.
    const float xp = std::stof(Find<LevelEndPanel>("WinScreen").XpAmountText->Text());
    EXPECT_GT(coins, 0);
    EXPECT_GT(tokens, 0);
    EXPECT_GT(xp, 0.0f);
    EXPECT_TRUE(Play("expect " + Torvelin::MoneyFormat::DefaultWithoutIcon(coins)));

    // Before the menu, where a new level pays coins of its own.
    const Fortune after = RelaunchAndCount();
    // Only differences are compared, so whatever the player owned at the start does not matter.
    EXPECT_EQ(after.Coins - before.Coins, coins);
    EXPECT_EQ(after.Tokens - before.Tokens, tokens);
    EXPECT_EQ(after.Items - before.Items, items);
    EXPECT_EQ(after.Xp - before.Xp, xp);
}

// Plays one battle from launch to end on a new driver, so nothing carries over from an earlier
// call. The record looks at the battle after each step.
std::uint64_t HashOfBattle(std::uint64_t seed)
{
    HeadlessOptions options;
    options.Seed = seed;
    Drive::Driver driver(Content::DefineGame(), options);
    driver.Launch();
    driver.EnterScene(BuildIndex(Content::SceneIndex::Arena2));
    Drive::BattleRecord record;
    Drive::Autoplay(driver, [&] {
        driver.Step();
        record.Watch();
    });
    // A battle that reported errors could still give the same hash twice, so they are checked
    // separately.
    EXPECT_EQ(driver.Errors, std::vector<std::string>());
    return record.Hash;
}

TEST(AutoplayedBattleTest, IsTheSameForTheSameSeedAndOnlyForThat)
{
    const std::uint64_t first = HashOfBattle(7);
    EXPECT_EQ(HashOfBattle(7), first);
    // Without this, a hash that ignored the battle, or a seed that never reached it, would pass
    // the check above.
    EXPECT_NE(HashOfBattle(8), first);
}

} // namespace
