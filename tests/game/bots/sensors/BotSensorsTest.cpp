/*
 * Checks what a bot's sensors report about fighters, resources, items and health packs around it.
 * The tests place things, set the lava radius and scan, and then read the results, which do not
 * follow a change until the next scan.
 */
#include "game/support/BotTest.h"

using namespace Engine;
using namespace Game;

using BotSensorsTest = Testing::BotTest;

TEST_F(BotSensorsTest, OnlyOtherLivingFightersInTheBoxAndOnSafeGroundAreSensed)
{
    LavaRadius.SetValue(14.0f);
    ActorHealth& seen = AddEnemy({6, 0, 8});
    // Inside the lava radius of 14, so it is left out for lying beyond the box.
    AddEnemy({13, 0, 0});
    // Within the box, but about 15.6 from the centre and so in the lava.
    AddEnemy({11, 0, 11});
    AddEnemy({-3, 0, 0}).SetCurrentHealth(0.0f);
    Scan();
    const auto records = Brain->ActorSensor->GetResult();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].ActorRef, &seen);
    EXPECT_NEAR(records[0].DistanceToActor, 10.0f, 0.01f);
    EXPECT_EQ(records[0].DamageLevel(), 1);
}

TEST_F(BotSensorsTest, AHiddenFighterThatComesWithinAThirdOfTheRadiusStaysVisible)
{
    ActorHealth& enemy = AddEnemy({9, 0, 0});
    Brain->ActorSensor->AddNotIncludedTarget(enemy);
    // Coming as near as 7 lifts the hiding for good, so the same 9 that hid the enemy before now
    // shows it.
    for (const auto& [distance, count] : {std::pair{9.0f, 0U}, {7.0f, 1U}, {9.0f, 1U}}) {
        enemy.GetTransform().SetPosition({distance, 0, 0});
        Scan();
        EXPECT_EQ(Brain->ActorSensor->GetResult().size(), count) << distance;
    }
}

TEST_F(BotSensorsTest, AResourceVanishesFromViewOnceItsStatIsMaxed)
{
    ResourceObject& gear = AddResourceObject({3, 0, 0}, ResourceType::Damage);
    ResourceObject& elixir = AddResourceObject({6, 0, 0}, ResourceType::Health);
    Scan();
    EXPECT_EQ(Brain->ResourceSensor->GetNearestResource()->ResourceRef, &gear);
    LevelUp(*Brain->Health, DamageStat);
    // The second level is the last for damage, so the nearer resource is of no more use.
    LevelUp(*Brain->Health, DamageStat);
    Scan();
    EXPECT_FALSE(Brain->ResourceSensor->HaveThisResource(gear));
    EXPECT_EQ(Brain->ResourceSensor->GetNearestResource()->ResourceRef, &elixir);
}

TEST_F(BotSensorsTest, TwentyHitsAtMostAreSeenAndOnlyHealthPacksInTheLava)
{
    for (int i = 0; i < 25; ++i) {
        AddItem({5, 0, 0});
    }
    AddHealthPack({5, 0, 0});
    Scan();
    EXPECT_EQ(Brain->ItemObjectSensor->GetResult().size(), 20U);
    // Everything lies at 5, so a radius of 4 puts it all in the lava. The items drop out and the
    // pack remains.
    LavaRadius.SetValue(4.0f);
    Scan();
    EXPECT_TRUE(Brain->ItemObjectSensor->GetResult().empty());
    EXPECT_EQ(Brain->HealthSensor->GetResult().size(), 1U);
}
