/*
 * Fights in a real arena with the major perks of the skill tower owned, and checks what they do to
 * health, speed, damage and drops. The constructor buys and saves the perks in the main menu and
 * only then enters the arena. Tests fix amounts that would otherwise vary, such as coin ranges, so
 * that a perk's share can be computed; perks of chance are waited for during an endless fight.
 */
#include "content/battle/BattleShared.h"
#include "content/battle/loot/Loot.h"
#include "content/battle/resources/Resources.h"
#include "content/fighters/DuelTest.h"
#include "content/progression/Progression.h"
#include "engine/effects/FloatingNumber.h"
#include "game/battle/gathering/GatheringTool.h"
#include "game/battle/gathering/ResourceObject.h"
#include "game/battle/items/ItemObject.h"
#include "game/battle/loot/DeathLoot.h"
#include "game/battle/loot/RewardChest.h"
#include "game/battle/loot/RewardItemObject.h"
#include "game/progression/rewards/LootRewardKinds.h"
#include "game/progression/skill_tower/SkillTowerLibrary.h"
#include "game/progression/stats/StatControllerCore.h"
#include "torvelin/events/GameEvent.h"

#include <algorithm>

namespace {

using namespace Content;
using namespace Engine;
using namespace Game;

/// The player has bought the tower's whole major column, and stands in a real arena facing +z.
class ArenaPerksTest : public Testing::DuelTest {
protected:
    static constexpr Vector3 IN_RANGE{0, 0, 4};
    /// Seconds in which a perk of chance shows itself many times over.
    static constexpr float LONG_FIGHT = 400;

    ArenaPerksTest()
    {
        EnterScene(SceneIndex::MainMenu);
        SkillTowerLibrary& tower = *Progression().SkillTower;
        // Perks are counted from zero, so the last of 12 would be 11.
        tower.BuyPerk(static_cast<int>(tower.MajorPerks.size()) - 1, SkillTowerType::Major);
        tower.SaveLibrary();
        EnterArenaWith("Gun");
        Hero->GetTransform().SetRotation({});
    }

    const StatHolder& Stats() const { return *Hero->StatsController->CurrentStats; }

    /// Both take their hits, and neither falls.
    ActorHealth& BeginEndlessFight()
    {
        ActorHealth& rival = AddRival(IN_RANGE);
        rival.SetMaxHealth(1e6f, false);
        Hero->SetMaxHealth(1e6f, false);
        return rival;
    }

    static bool IsShown(std::string_view text)
    {
        // Compares the name of the scene object, not the words that the player reads, hence
        // arguments such as HeadshotText.
        return std::ranges::any_of(SceneObject::FindAll<FloatingNumber>(),
                                   [text](const auto& number) { return number->GetObject().Name == text; });
    }
};

TEST_F(ArenaPerksTest, AKillByAShotHealsHastensAndDropsTwiceTheCoins)
{
    Hero->TakeDamage(Hero->MaxHealth / 2, nullptr);
    // From here on the rival's shots cannot lower the health, so the change measured below comes
    // from the kill.
    Hero->SetImmortal(true);
    const float speed = Stats().MovementSpeed->Value();
    ActorHealth& rival = AddRival(IN_RANGE);
    // Both ends are 3, which takes chance out of the drop: doubled, it must be 6.
    rival.GetComponent<BotRewardOnDeath>()->CoinRewardRange = {3, 3};

    ASSERT_TRUE(Player.WaitUntil([&] { return rival.IsDead(); }));
    EXPECT_NEAR(Hero->HealthPercentage(), 0.5f + 0.15f, 0.001f);
    EXPECT_GT(Stats().MovementSpeed->Value(), speed);
    EXPECT_EQ(SceneObject::FindAll<CoinRewardObject>().size(), 6U);
    Player.Wait(8.1f);
    EXPECT_FLOAT_EQ(Stats().MovementSpeed->Value(), speed);
}

TEST_F(ArenaPerksTest, AHeadshotDealsTenTimesTheDamage)
{
    ActorHealth& rival = BeginEndlessFight();
    // Hurt from the first shot on, so that no perk that depends on health changes the damage midway.
    Hero->TakeDamage(1, nullptr);
    Player.Wait(2);
    std::vector<float> hits;
    rival.OnHealthChanged.Connect(*this, [&](float change) { hits.push_back(-change); });
    // More than five hits make it likely that a plain one is among them to compare with. The
    // result is kept and asserted later, because a failing ASSERT_TRUE returns at once and would
    // skip the Disconnect.
    const bool isSeen = Player.WaitUntil([&] { return hits.size() > 5 && IsShown("HeadshotText"); }, LONG_FIGHT);
    rival.OnHealthChanged.Disconnect(*this);
    ASSERT_TRUE(isSeen);
    // The smallest hit stands for a plain one and the largest for a headshot: with plain hits of
    // 20, the largest must be 200, give or take 1.
    EXPECT_NEAR(std::ranges::max(hits), 10 * std::ranges::min(hits), 1);
}

TEST_F(ArenaPerksTest, AnItemPickedUpInBattleSwitchesNoPerkOnOrOff)
{
    const auto pickUpAnItem = [] { std::make_shared<EquipmentReward>(1)->Pay(1); };
    // Below full health from the start, so that a perk tied to health has already changed before
    // the values are read.
    Hero->TakeDamage(1, nullptr);
    const float damageAtRest = Stats().Damage->Value();
    const float hurtSpeed = Stats().MovementSpeed->Value();
    BattleEvents().Start->Raise();
    const float battleDamage = Stats().Damage->Value();
    // If the start of a battle raised no damage, the checks after it would prove nothing.
    ASSERT_GT(battleDamage, damageAtRest);

    // Paying out equipment must neither drop the battle perk nor add it a second time; either
    // would move the damage away from battleDamage.
    pickUpAnItem();
    EXPECT_FLOAT_EQ(Stats().Damage->Value(), battleDamage);
    EXPECT_FLOAT_EQ(Stats().MovementSpeed->Value(), hurtSpeed);

    BattleEvents().Ended->Raise();
    pickUpAnItem();
    EXPECT_FLOAT_EQ(Stats().Damage->Value(), damageAtRest);
}

TEST_F(ArenaPerksTest, LuckyArmorDodgesAShot)
{
    BeginEndlessFight();
    EXPECT_TRUE(Player.WaitUntil([] { return IsShown("DodgeText"); }, LONG_FIGHT));
}

TEST_F(ArenaPerksTest, EndureSoftensOnlyTheHitsTakenNearDeath)
{
    Hero->TakeDamage(Hero->MaxHealth * 0.9f, nullptr);
    // The first hit takes its full 0.9 of the health and leaves 0.1. The second, of 0.08, lands
    // near death and costs only 0.06, which leaves 0.04.
    Hero->TakeDamage(Hero->MaxHealth * 0.08f, nullptr);
    EXPECT_NEAR(Hero->HealthPercentage(), 0.1f - 0.06f, 0.001f);
}

TEST_F(ArenaPerksTest, AGathererBreaksARichChestWithTheSecondTool)
{
    auto& chest = *Loot().Chest.Instantiate({0, 0, 2}, {}).GetComponent<RewardChest>();
    chest.CoinRewardRange = {3, 3};
    ASSERT_TRUE(Player.WaitUntil([] { return static_cast<bool>(SceneObject::FindAny<CoinRewardObject>()); }));
    EXPECT_EQ(SceneObject::FindAll<CoinRewardObject>().size(), 6U);
    const auto tools = Hero->GetComponentInChildren<HarvestToolRoot>();
    EXPECT_TRUE(tools->ActiveTool == tools->ToolModels[1]);
}

TEST_F(ArenaPerksTest, TheCloverGetsMoreOutOfAResourceThanItHolds)
{
    auto& log = *Resources().Log.Instantiate({0, 0, 2}, {}).GetComponent<ResourceObject>();
    log.TotalCount = 100;
    // One hit takes a hundredth of the health, to match the 100 units inside, so anything over 100
    // items is the perk's extra.
    const float damage = log.GetComponent<Torvelin::HealthCore>()->MaxHealth / 100;
    while (!log.IsGathered()) {
        log.OnHit(damage, Hero);
    }
    EXPECT_GT(SceneObject::FindAll<ItemObject>().size(), 100U);
}

} // namespace
