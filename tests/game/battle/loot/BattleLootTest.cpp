/*
 * Drops loot from chests, bots and dummies, then checks what lies on the ground, what flies to a
 * collector and what the player is finally paid. A hit or a death makes the drop, a magnet draws
 * it in while time runs, and the totals are read afterwards. The last-kill tests take a second
 * path: the shared Alive counter is set first, and a kill report then makes the magnet fetch loot
 * from beyond its radius.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "game/battle/kills/KillInfoCollector.h"
#include "game/battle/loot/DeathLoot.h"
#include "game/battle/loot/RewardChest.h"
#include "game/battle/loot/RewardItemObject.h"
#include "game/battle/loot/RewardMagnets.h"
#include "game/progression/rewards/RewardHolder.h"
#include "game/progression/stats/StatControllerCore.h"
#include "game/progression/tokens/UpgradeTokenHolder.h"
#include "game/support/LootTest.h"

#include <set>

namespace Game {

using namespace Engine;

namespace {

class BattleLootTest : public Testing::LootTest {
protected:
    // The chest stands at z 30, so a collector at the origin with its radius of 8 can't reach the
    // drop, while one at z 28 can.
    RewardChest& AddChest(DropRange coins, DropRange tokens)
    {
        return Make<RewardChest>([&](RewardChest& chest) {
            chest.GetTransform().SetPosition({0, 0, 30});
            chest.GetObject().Add<BoxCollider>();
            chest.HealthController = chest.GetObject().Add<Torvelin::BasicHealth>();
            chest.Spawner = AddSpawnerTo(chest.GetObject());
            chest.CoinRewardRange = coins;
            chest.TokenRewardRange = tokens;
        });
    }

    /// Its coin multiplier is 1.5.
    template <class Magnet>
    ActorHealth& AddCollector(Vector3 position)
    {
        // Either type of magnet sits on a fighter made by AddPlayer, so the magnet is the one
        // difference between a collector that gets paid and one that doesn't.
        return AddPlayer(position, [this](ActorHealth& health) {
            health.StatsController->CurrentStats->CoinMultiplier = std::make_shared<Stat>(1.5f);
            auto& magnet = health.GetObject().Add<Magnet>();
            magnet.StatController = health.StatsController;
            magnet.ItemObjectLayer = LayerMask::Of(PICK_UP);
            magnet.MagnetRadius = 8;
            magnet.AliveActorCount = &Alive;
        });
    }

    /// It drops two coins.
    ActorHealth& AddVictim(Vector3 position)
    {
        return AddBot(position, [this](ActorHealth& health) {
            auto& loot = health.GetObject().Add<BotRewardOnDeath>();
            loot.HealthController = health;
            loot.Spawner = AddSpawnerTo(health.GetObject());
            loot.CoinRewardRange = {2, 2};
        });
    }

    // Raises the kill event by hand, so a test can name a killer other than the one who dealt the
    // damage.
    static void Report(ActorHealth& killer, ActorHealth& victim)
    {
        KillInfoCollector::OnKillInfoCollected->Invoke({killer, victim});
    }

    // The magnets hold its address and so see a later SetValue. Tests that leave it at 5 stay
    // clear of the last-kill rule.
    Torvelin::IntRef& Alive = Assets::Add<Torvelin::IntRef>("Alive", 5);
};

TEST_F(BattleLootTest, AChestRollsItsRangesAndDoublesThemForThePlayerWithTheRichPerk)
{
    GivePerk("perk_rich_chests");
    // The perk doubles the roll and doesn't widen the range: 2 to 4 coins become 4, 6 or 8, never
    // 5 or 7. Equipment differs, as the player may get one piece or two. The last row is a chest
    // opened by nobody.
    const struct {
        Ref<ActorHealth> Opener;
        std::set<int> Coins, Tokens, Items;
    } cases[] = {{AddPlayer(), {4, 6, 8}, {0, 2}, {1, 2}},
                 {AddBot({20, 0, 0}), {2, 3, 4}, {0, 1}, {1}},
                 {nullptr, {2, 3, 4}, {0, 1}, {1}}};
    for (const auto& test : cases) {
        std::set<int> coins, tokens, items;
        // The sets must match exactly, so there are enough rolls to make a missed value very
        // unlikely.
        for (int i = 0; i < 40; ++i) {
            RewardChest& chest = AddChest({2, 4}, {0, 1});
            chest.OnHit(100, test.Opener);
            // An open chest must ignore this hit. A second drop could push the bot's coins past 4.
            chest.OnHit(100, test.Opener);
            EXPECT_FALSE(chest.GetComponent<Collider>()->IsEnabled());
            coins.insert(CountActive("Coin"));
            tokens.insert(CountActive("Token"));
            items.insert(CountActive("Equipment"));
            // Clears the ground, or the next count would include this chest's drop.
            for (const Ref<RewardItemObject>& pickUp : chest.Spawner->GetLastSpawnedRewards()) {
                Pool::Despawn(pickUp->GetObject());
            }
        }
        EXPECT_EQ(coins, test.Coins);
        EXPECT_EQ(tokens, test.Tokens);
        EXPECT_EQ(items, test.Items);
    }
}

TEST_F(BattleLootTest, PickUpsPayThePlayerOnArrivalAndNobodyWhenABotTakesThem)
{
    ActorHealth& bot = AddCollector<DummyRewardMagnet>({0, 0, 28});
    AddChest({3, 3}, {2, 2}).OnHit(100, nullptr);
    RunFor(2);
    EXPECT_EQ(CountActive("Coin"), 0);
    EXPECT_TRUE(RewardHolder::GetRewards().empty());
    // Left alive, it would compete for the second chest's drop from the same spot.
    bot.GetObject().Destroy();

    AddCollector<PlayerRewardMagnet>({0, 0, 28});
    AddChest({3, 3}, {2, 2}).OnHit(100, nullptr);
    RunFor(1.5f);
    EXPECT_EQ(Coins(), 0) << "still in the air";
    RunFor(0.5f);
    // Three coins at 100, times the collector's multiplier of 1.5.
    EXPECT_EQ(Coins(), 450);
    EXPECT_EQ(TotalAmount(RewardHolder::GetCoinRewards()), 450) << "listed as paid";
    EXPECT_EQ(Tokens(EquipmentType::Weapon).CurrentAmount(), 2);
    EXPECT_EQ(Inventory().Inventory.size(), 1U);
}

TEST_F(BattleLootTest, ABotDropsOnceAndTwiceTheCoinsForThePlayersGoblinKill)
{
    GivePerk("perk_goblin_kill");
    ActorHealth& first = AddVictim({20, 0, 0});
    ActorHealth& second = AddVictim({40, 0, 0});
    first.TakeDamage(100, second);
    first.TakeDamage(100, second);
    EXPECT_EQ(CountActive("Coin"), 2);
    second.TakeDamage(100, AddPlayer());
    // The first victim's two coins still lie there. The player's kill turns the second victim's 2
    // into 4.
    EXPECT_EQ(CountActive("Coin"), 2 + 4);
}

TEST_F(BattleLootTest, ADummyDropsExactlyWhatItWasGiven)
{
    ActorHealth& dummy = AddBot({0, 0, 2}, [this](ActorHealth& health) {
        auto& loot = health.GetObject().Add<DummyRewardOnDeath>();
        loot.HealthController = health;
        loot.Spawner = AddSpawnerTo(health.GetObject());
        loot.CoinReward = 2;
        loot.TokenReward = 3;
        loot.Token = &TokenFor(EquipmentType::Shoes);
        loot.EquipmentRewards = {&Definition(4)};
    });
    AddCollector<PlayerRewardMagnet>({});
    Kill(dummy);
    RunFor(2);
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(Tokens(EquipmentType::Shoes).CurrentAmount(), 3);
    ASSERT_EQ(Inventory().Inventory.size(), 1U);
    EXPECT_EQ(Inventory().Inventory[0]->Data, &Definition(4));
}

TEST_F(BattleLootTest, OnlyOnesOwnLastKillPullsTheVictimsLootFromAfar)
{
    ActorHealth& player = AddCollector<PlayerRewardMagnet>({});
    // The rows share one player and one ground. The earlier victims' coins stay 40 away, so the
    // 300 of the last row is two coins at 150, the loot of the reported victim alone.
    const struct {
        int Alive;
        bool IsOwnKill;
        int Coins;
    } cases[] = {{2, true, 0}, {1, false, 0}, {1, true, 300}};
    for (const auto& test : cases) {
        ActorHealth& victim = AddVictim({40, 0, 0});
        Alive.SetValue(test.Alive);
        Kill(victim);
        Report(test.IsOwnKill ? player : victim, victim);
        RunFor(1.1f);
        EXPECT_EQ(Coins(), test.Coins);
    }
}

TEST_F(BattleLootTest, TheLastKillSkipsPickUpsThatWerePaidEvenWhenTheyLieElsewhereAgain)
{
    ActorHealth& player = AddCollector<PlayerRewardMagnet>({});
    ActorHealth& victim = AddVictim({0, 0, 2});
    Kill(victim);
    RunFor(2);
    ASSERT_EQ(Coins(), 300);
    // This coin comes from the pool, so an object that the victim once dropped is active again,
    // now at z 30 and out of the magnet's reach.
    AddChest({1, 1}, {}).OnHit(100, nullptr);
    RunFor(1);

    Alive.SetValue(1);
    Report(player, victim);
    RunFor(2);
    EXPECT_EQ(Coins(), 300);
    AddChest({1, 1}, {}).OnHit(100, nullptr);
    RunFor(2);
    EXPECT_EQ(CountActive("Coin"), 2) << "the pooled one was not set flying either";
}

} // namespace

} // namespace Game
