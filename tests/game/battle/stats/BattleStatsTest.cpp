/*
 * Checks how collected items turn into stat levels, how a perk raises a stat and which icon a stat
 * shows. Items go into the player's inventory, its stat holders spend them, and the tests read
 * back the level, the leftover stock and the count of level-up events.
 */
#include "engine/render/Sprite.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/battle/stats/ResourceInventory.h"
#include "game/battle/stats/WeaponEvolutionLibrary.h"
#include "game/support/LootTest.h"

namespace Game {

using namespace Engine;

namespace {

using BattleStatsTest = Testing::LootTest;

TEST_F(BattleStatsTest, ItemsBuyLevelsAtTheTruncatedCostUntilTheLast)
{
    ActorHealth& player = AddPlayer();
    Settle();
    BattleStatHolder& holder = *player.BattleStats->GetStatHolder(ResourceType::Health);
    // A reference to a running count, so it must be taken before the items arrive.
    int& levelUps = CountOf(holder.OnLevelUpEvent);

    const struct {
        int Arrivals, Level, Amount;
    } steps[] = {{4, 1, 4}, {1, 2, 0}, {5, 3, 0}, {7, 3, 7}};
    for (const auto& step : steps) {
        for (int i = 0; i < step.Arrivals; ++i) {
            player.BattleStats->Inventory->AddItem(HealthStat->ItemToCollect, 1);
        }
        EXPECT_EQ(holder.Level(), step.Level);
        EXPECT_EQ(ItemsOf(player, HealthStat), step.Amount);
    }
    // Past the last level this raises no event, and the count stays at the two levels bought.
    holder.LevelUp();
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(player.BattleStats->GetStatHolder(DamageStat)->Level(), 1);
    EXPECT_THROW(player.BattleStats->Inventory->AddItem(&Assets::Add<ItemSo>("Stranger"), 1), MissingObjectError);
}

TEST_F(BattleStatsTest, TheGathererPerkRaisesOnlyThePlayersToolAfterHalfASecond)
{
    GivePerk("perk_gatherer");
    const BattleStatsController& player = *AddPlayer().BattleStats;
    const BattleStatsController& bot = *AddBot({20, 0, 0}).BattleStats;
    RunFor(0.4f);
    EXPECT_EQ(player.GetStatHolder(GatherStat)->Level(), 1);
    RunFor(2);
    EXPECT_EQ(player.GetStatHolder(GatherStat)->Level(), 2);
    EXPECT_EQ(player.GetStatHolder(DamageStat)->Level(), 1);
    EXPECT_EQ(bot.GetStatHolder(GatherStat)->Level(), 1);
}

TEST_F(BattleStatsTest, AnIconOutsideTheListIsTheLast)
{
    const std::vector<Sprite*> icons{&Assets::Add<SvgSprite>("A", ""), &Assets::Add<SvgSprite>("B", ""),
                                     &Assets::Add<SvgSprite>("C", "")};
    HealthStat->UseIconList = true;
    HealthStat->Icons = icons;
    DamageStat->EvolutionLibrary = Evolutions;
    Evolutions->CurrentWeaponSubtypeId = &Assets::Add<Torvelin::IntRef>("Weapon", 1);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // The guns get the same three sprites, so the icon list and the weapon route can share one
        // set of expectations.
        Guns[i]->WeaponIcon = icons[i];
    }
    for (const BattleStatSo* stat : {HealthStat, DamageStat}) {
        EXPECT_EQ(stat->GetCurrentIcon(1), icons[1]);
        // Three icons have the indices 0 to 2, so 3 is just past the end, and both it and -1 give
        // the last one.
        EXPECT_EQ(stat->GetCurrentIcon(3), icons[2]);
        EXPECT_EQ(stat->GetCurrentIcon(-1), icons[2]);
    }
}

} // namespace

} // namespace Game
