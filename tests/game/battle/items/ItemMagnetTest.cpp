/*
 * Follows an item from spawner to ground to magnet to inventory. A spawned item cannot be taken
 * until it lands; a magnet then claims it, which ends its collectable state, and draws it in.
 * Arrival counts it and returns it to the pool, while losing the magnet drops it for someone else.
 */
#include "game/battle/items/ItemMagnet.h"
#include "engine/scene/Pool.h"
#include "game/battle/items/ItemObject.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/support/LootTest.h"
#include "support/TestScenery.h"

namespace Game {

using namespace Engine;

namespace {

class ItemMagnetTest : public Testing::LootTest {
protected:
    // The magnet type alone decides the behaviour: the fighter is a bot even when it carries a
    // PlayerItemMagnet.
    template <class Magnet>
    ActorHealth& AddCollector(Vector3 position)
    {
        return AddBot(position, [](ActorHealth& health) {
            auto& magnet = health.GetObject().Add<Magnet>();
            magnet.ItemObjectLayer = LayerMask::Of(PICK_UP);
            magnet.Inventory = health.BattleStats->Inventory;
        });
    }

    ItemObject& LayItem(Vector3 position)
    {
        ItemObject& item = *Pool::Spawn(DamageStat->ItemToCollect->ItemPrefab, position).GetComponent<ItemObject>();
        // Skips the landing, so magnets may claim the item at once.
        item.SetCollectable(true);
        return item;
    }
};

TEST_F(ItemMagnetTest, ItemsLandOnTheGroundAroundTheirSpawnerBeforeTheyCanBeTaken)
{
    // A block between spawner and ground that the items must ignore. The mask below is everything
    // but GROUND, so they land at height 0 and not on top of it.
    Testing::AddBlock({0, 1, 0}, {10, 0.2f, 10}).GetObject().Layer = RESOURCE;
    auto& spawner = Make<ItemSpawner>();
    spawner.GetTransform().SetPosition({0, 1.5f, 0});
    spawner.ItemToSpawn = DamageStat->ItemToCollect;
    spawner.IgnoreLayer = ~LayerMask::Of(GROUND);
    // A count of zero spawns nothing, which leaves exactly twenty items from the next call.
    spawner.SpawnItem(0);
    spawner.SpawnItem(20);
    const auto items = SceneObject::FindAll<ItemObject>();
    ASSERT_EQ(items.size(), 20U);
    RunFor(0.5f);
    EXPECT_FALSE(items[0]->IsCollectable());
    RunFor(0.2f);
    for (const Ref<ItemObject>& item : items) {
        const Vector3 position = item->GetTransform().Position();
        EXPECT_TRUE(item->IsCollectable());
        EXPECT_NEAR(position.Y, 0, 1e-3f);
        // The spread is a square: 3 applies to each axis, not to the distance.
        EXPECT_LE(std::max(std::abs(position.X), std::abs(position.Z)), 3.001f);
    }
}

TEST_F(ItemMagnetTest, AnItemFliesOnAnArcToTheFirstMagnetAndCountsOnArrival)
{
    // Made first but farther away, so that the claim, and not the distance, decides who gets the
    // item.
    ActorHealth& first = AddCollector<ItemMagnet>({4, 0, 0});
    ActorHealth& second = AddCollector<ItemMagnet>({-1, 0, 0});
    ItemObject& item = LayItem({});
    // Losing its collectable state marks the claim, from which the flight is timed.
    while (item.IsCollectable()) {
        Step();
    }
    Step(29);
    // Half-way through a flight of about sixty steps the item has covered 1 - 0.5 * 0.5 = 0.75 of
    // the distance, x = 3, at a height of about 3.54. It slows down as it nears the magnet.
    EXPECT_TRUE(Testing::Near(item.GetTransform().Position(), {3, 5 * std::sin(0.75f * PI), 0}, 0.05f));
    Step(28);
    EXPECT_EQ(ItemsOf(first, DamageStat), 0);
    Step(3);
    EXPECT_EQ(ItemsOf(first, DamageStat), 1);
    EXPECT_EQ(ItemsOf(second, DamageStat), 0);
    EXPECT_EQ(&LayItem({}), &item) << "it went back to the pool";
    // Whatever the flight did to the scale, a reused item starts at 1.
    EXPECT_FLOAT_EQ(item.GetTransform().LocalScale().X, 1);
}

TEST_F(ItemMagnetTest, ThePlayerCountsAtOnceAndLeavesWhatItsMaxedStatCannotUseToOthers)
{
    ActorHealth& player = AddCollector<PlayerItemMagnet>({});
    LayItem({2, 0, 0});
    Step(10);
    EXPECT_EQ(ItemsOf(player, DamageStat), 1);
    EXPECT_EQ(CountActive("Item"), 0);

    // Two levels max out the stat, so the player's magnet has to leave the next item lying.
    LevelUp(player, DamageStat);
    LevelUp(player, DamageStat);
    const ItemObject& spare = LayItem({2, 0, 0});
    Settle();
    EXPECT_TRUE(spare.IsCollectable());
    EXPECT_EQ(ItemsOf(player, DamageStat), 1);

    const ActorHealth& bot = AddCollector<ItemMagnet>({4, 0, 0});
    RunFor(1.5f);
    EXPECT_EQ(ItemsOf(bot, DamageStat), 1);
}

TEST_F(ItemMagnetTest, AnItemWhoseMagnetIsDestroyedDropsAndCanBeCollectedAgain)
{
    ActorHealth& doomed = AddCollector<ItemMagnet>({4, 0, 0});
    ItemObject& item = LayItem({});
    // Long enough to be claimed and in the air, too short to arrive.
    RunFor(0.9f);
    doomed.GetObject().Destroy();
    RunFor(1);
    EXPECT_TRUE(item.IsCollectable());
    EXPECT_NEAR(item.GetTransform().Position().Y, 0, 1e-3f);
    EXPECT_FLOAT_EQ(item.GetTransform().LocalScale().X, 1);

    ActorHealth& finder = AddCollector<ItemMagnet>({1, 0, 0});
    RunFor(1.3f);
    EXPECT_EQ(ItemsOf(finder, DamageStat), 1);
}

} // namespace

} // namespace Game
