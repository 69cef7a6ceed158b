/*
 * Checks how the damage and maximum health of player and bot fighters are built from base values,
 * level, items and tower perks, and when they are rebuilt. Tests set item abilities and tower
 * entries first, then start a fighter with StartPlayer or StartBot and change its inventory, tower
 * or health. Results are read from CurrentStats through DamageOf and HealthOf. Conspicuous amounts
 * such as 7777 mark perks that must not count.
 */
#include "game/battle/actors/ActorHealth.h"
#include "game/bots/brain/BotBrain.h"
#include "game/bots/loadout/BotEquipmentHolder.h"
#include "game/progression/perks/CurrentHealthBasedPerk.h"
#include "game/progression/perks/MajorPerk.h"
#include "game/progression/skill_tower/SkillTowerLibrary.h"
#include "game/progression/stats/BaseStatDataSo.h"
#include "game/progression/stats/BotStatController.h"
#include "game/progression/stats/PlayerStatController.h"
#include "game/progression/xp/PlayerXpController.h"
#include "game/support/ProgressionTest.h"
#include "torvelin/health/HealthCore.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace {

using Rule = NumberValueComparisonRule;

/// Fighters start with 100 damage and 1000 health.
class StatControllers : public Testing::ProgressionTest {
protected:
    StatControllers()
    {
        Boot();
        BaseStats.Damage.BaseValue = 100;
        BaseStats.MaxHealth.BaseValue = 1000;
    }

    // Kind chooses the perk class, which decides when the bonus counts; the modifier itself is a
    // plain addition to damage.
    template <class Kind = StatPerk>
    static Kind& DamagePerk(float damage)
    {
        auto& perk = Assets::Add<Kind>("Perk");
        perk.Modifier = std::make_shared<StatModifier>(damage, StatModifierType::Additive, StatType::Damage);
        return perk;
    }

    /// Gives the first armour 50 damage while its wearer's health fraction compares so with 1.
    static void AddHealthPerkToArmor(Rule rule)
    {
        auto& perk = DamagePerk<CurrentHealthBasedPerk>(50);
        perk.ActivateIf = rule;
        perk.HealthThreshold = 1;
        // The ability sits on the definition, which all items made from it share, so a player and
        // a bot wearing this armour use the same perk object.
        Definition(ARMOR).Abilities = {{&perk}};
    }

    static MajorPerk& Headshot()
    {
        auto& perk = Assets::Add<MajorPerk>("Headshot");
        perk.SaveKey = "perk_headshot";
        return perk;
    }

    void AddMinorSlot(Perk& perk) { Tower.MinorCyclePerks.emplace_back().Perk = &perk; }
    void AddMajorEntry(Perk& perk)
    {
        Tower.MajorPerks.emplace_back(std::make_shared<SkillTowerPerkData>())->Perk = &perk;
    }

    // The references are set while the controller is being made, and the Step then lets it start
    // with them. Without a health, perks that depend on one are left out.
    PlayerStatController& StartPlayer(Ref<HealthCore> health = nullptr)
    {
        auto& player = Make<PlayerStatController>([&](auto& controller) {
            controller.BaseStatDataSo = &BaseStats;
            controller.SkillTowerLibrary = &Tower;
            controller.ActorHealth = health;
        });
        Step();
        return player;
    }

    /// Its brain and its holder stay asleep, so that it has exactly these items.
    BotStatController& StartBot(int level, EquipmentList items, Ref<ActorHealth> health = nullptr)
    {
        SceneObject& parts = SceneObject::Create("Bot parts");
        parts.SetActive(false);
        auto& brain = parts.Add<BotBrain>();
        brain.BotLevel = level;
        brain.Health = health;
        auto& holder = parts.Add<BotEquipmentHolder>();
        holder.Equipments = std::move(items);
        auto& bot = Make<BotStatController>([&](auto& controller) {
            controller.BaseStatDataSo = &BaseStats;
            controller.TowerLibrary = &Tower;
            controller.Brain = brain;
            controller.EquipmentHolder = holder;
        });
        // The sleeping holder does not announce its items, so the signal is raised by hand once
        // the items and the controller are in place.
        holder.OnEquipmentsChanged.Invoke();
        return bot;
    }

    static float DamageOf(const StatControllerCore& fighter) { return fighter.CurrentStats->Damage->Value(); }
    static float HealthOf(const StatControllerCore& fighter) { return fighter.CurrentStats->MaxHealth->Value(); }

    static constexpr int WEAPON = 1;
    static constexpr int ARMOR = 3;

    // Both assets are initialised before the constructor body, which boots the game and then fills
    // in the base values.
    BaseStatDataSo& BaseStats = Assets::Add<BaseStatDataSo>("Fighter");
    SkillTowerLibrary& Tower = Assets::Add<SkillTowerLibrary>("Tower");
};

} // namespace

TEST_F(StatControllers, PlayerSumsLevelItemsUnlockedPerksAndBoughtCycles)
{
    // The item given below is Rare, so its Rare ability counts and its Epic one does not.
    Definition(WEAPON).Abilities = {{&DamagePerk(1000), EquipmentRarity::Rare},
                                    {&DamagePerk(7777), EquipmentRarity::Epic}};
    AddMinorSlot(DamagePerk(300));
    auto& player = StartPlayer();
    EXPECT_EQ(DamageOf(player), 100);
    EXPECT_EQ(HealthOf(player), 1000);

    PlayerXpController::Instance()->AddXp(250);
    Give(WEAPON, 3, EquipmentRarity::Rare)->Equip();
    Give(ARMOR);
    Tower.BuyPerk(1, SkillTowerType::Minor);
    // 250 experience reach level 3, worth 5 damage. The weapon adds 34 at its level 3, and its
    // Rare perk 1000. Buying entry 1 of the one-slot cycle also buys entry 0, hence twice 300.
    EXPECT_EQ(DamageOf(player), 100 + 5 + 34 + 1000 + 2 * 300);
    // Level 3 adds 10 health. The armour is owned but not equipped, so it adds nothing.
    EXPECT_EQ(HealthOf(player), 1000 + 10);
}

TEST_F(StatControllers, PlayerFollowsAnItemsLevelOnlyWhileItIsEquipped)
{
    const auto sword = Give(WEAPON);
    sword->Equip();
    auto& player = StartPlayer();
    Give(ARMOR);
    // Counting starts after the armour has already caused a rebuild, so a count of 3 also shows
    // that the sword is still followed just once.
    const int& changes = CountOf(player.OnStatsChanged);

    sword->SetLevel(2);
    EXPECT_EQ(DamageOf(player), 112);
    EXPECT_EQ(changes, 3) << "one rebuild: the fresh stats, the item, the end";

    sword->Unequip();
    // A rebuild starts from fresh stats, so an unchanged CurrentStats shows that the unequipped
    // sword's new level caused none.
    const auto statsWithoutSword = player.CurrentStats;
    sword->SetLevel(3);
    EXPECT_EQ(player.CurrentStats, statsWithoutSword);
    EXPECT_EQ(DamageOf(player), 100);
}

TEST_F(StatControllers, OnlyTheTowersMatchPerksWakeAndARebuildDropsThem)
{
    AddMajorEntry(DamagePerk<MatchStatPerk>(25));
    // A match perk on the player's item must stay out even while match perks are active.
    Definition(ARMOR).Abilities = {{&DamagePerk<MatchStatPerk>(7777)}};
    Give(ARMOR)->Equip();
    auto& player = StartPlayer();
    Tower.BuyPerk(0, SkillTowerType::Major);
    EXPECT_EQ(DamageOf(player), 100);

    player.ActivateMatchPerks();
    EXPECT_EQ(DamageOf(player), 125);
    player.DeactivateMatchPerks();
    EXPECT_EQ(DamageOf(player), 100);

    player.ActivateMatchPerks();
    // The weapon is not equipped, but receiving it rebuilds the stats, and the rebuild does not
    // bring active match perks back.
    Give(WEAPON);
    EXPECT_EQ(DamageOf(player), 100);
}

TEST_F(StatControllers, BoughtMajorPerkIsOnWhileThePlayersControllerRuns)
{
    AddMajorEntry(Headshot());
    auto& player = StartPlayer();
    EXPECT_FALSE(MajorPerk::IsOn(MajorPerk::HEADSHOT));

    Tower.MajorPerks[0]->Unlock();
    EXPECT_TRUE(MajorPerk::IsOn(MajorPerk::HEADSHOT));

    // Disabling the controller switches the flag off in the save. The item given afterwards must
    // not make a disabled controller switch it on again.
    player.SetEnabled(false);
    Give(WEAPON);
    EXPECT_EQ(ReadSaveFile("perk_headshot"), "false");
}

TEST_F(StatControllers, HealthPerkFollowsItsRule)
{
    // Hurt and Full are the damage expected below full health and at full health. The threshold is
    // 1, so GreaterThan can hold in neither case, while LessOrEqual holds in both.
    struct Row {
        Rule ActivateIf;
        float Hurt, Full;
    };
    Give(ARMOR)->Equip();
    for (const Row row : {Row{Rule::LessThan, 150, 100},
                          {Rule::LessOrEqual, 150, 150},
                          {Rule::EqualTo, 100, 150},
                          {Rule::GreaterOrEqual, 100, 150},
                          {Rule::GreaterThan, 100, 100}}) {
        SCOPED_TRACE(EnumName(row.ActivateIf));
        AddHealthPerkToArmor(row.ActivateIf);
        auto& health = Make<BasicHealth>();
        auto& player = StartPlayer(health);
        EXPECT_EQ(DamageOf(player), 150) << "on until the first change";

        health.TakeDamage(10, nullptr);
        // The second hit leaves the rule's answer unchanged, so an active bonus must not be added
        // again: 150, not 200.
        health.TakeDamage(10, nullptr);
        EXPECT_EQ(DamageOf(player), row.Hurt);
        // 50 is more than the 20 lost, so the health is full again.
        health.Heal(50);
        EXPECT_EQ(DamageOf(player), row.Full);
    }
    EXPECT_EQ(DamageOf(StartPlayer()), 100) << "left out without a health";
}

TEST_F(StatControllers, HealthPerkSurvivesARebuildAndGoesWithItsItem)
{
    AddHealthPerkToArmor(Rule::LessThan);
    const auto armor = Give(ARMOR);
    armor->Equip();
    auto& health = Make<BasicHealth>();
    auto& player = StartPlayer(health);
    health.TakeDamage(10, nullptr);

    // The new level rebuilds the stats while the perk is active. The bonus must be there once
    // afterwards, and the next hit must not double it.
    armor->SetLevel(2);
    EXPECT_EQ(DamageOf(player), 150);
    health.TakeDamage(10, nullptr);
    EXPECT_EQ(DamageOf(player), 150);

    armor->Unequip();
    // The perk listens to the wearer's health, so taking the item off must also end that
    // subscription.
    EXPECT_FALSE(health.OnHealthChanged.HasSubscribers());
    EXPECT_EQ(DamageOf(player), 100);
}

TEST_F(StatControllers, BotWithThePlayersHealthPerkChangesOnlyItself)
{
    AddHealthPerkToArmor(Rule::GreaterOrEqual);
    Give(ARMOR)->Equip();
    auto& playerHealth = Make<BasicHealth>();
    auto& botHealth = Make<ActorHealth>([](auto& health) { health.GetHpFromStat = false; });
    auto& player = StartPlayer(playerHealth);
    auto& bot = StartBot(1, {Item(ARMOR)}, botHealth);
    EXPECT_EQ(DamageOf(bot), 150);

    // With GetHpFromStat off, 90 is below full health and the heal of 10 below fills it again.
    // Both fighters share one perk object, so its state must be kept per fighter.
    botHealth.SetCurrentHealth(90);
    EXPECT_EQ(DamageOf(bot), 100);
    EXPECT_EQ(DamageOf(player), 150);

    botHealth.Heal(10);
    playerHealth.TakeDamage(10, nullptr);
    EXPECT_EQ(DamageOf(bot), 150);
    EXPECT_EQ(DamageOf(player), 100);
}

TEST_F(StatControllers, BotGetsItsLevelItsItemsAndMinorPerksButNoFlag)
{
    AddMinorSlot(DamagePerk(300));
    // This test starts no player controller, so the tower's columns are loaded by hand.
    Tower.LoadLibrary();
    Definition(WEAPON).Abilities = {{&DamagePerk<MatchStatPerk>(1000)}, {&Headshot()}};
    auto& bot = StartBot(3, {Item(WEAPON)});
    // Level 3 gives 5 and the weapon 10. The item's match perk counts at once, unlike a player's.
    // The one-slot cycle has three entries up to level 3, each worth 300.
    const float added = 5 + 10 + 1000 + 3 * 300;
    EXPECT_EQ(DamageOf(bot), 100 + added);
    EXPECT_EQ(HealthOf(bot), 1000 + 10);
    // The bot's weapon carries the headshot perk, but the flag belongs to the player, so its save
    // file is never written.
    EXPECT_EQ(ReadSaveFile("perk_headshot"), std::nullopt);

    const int& initializations = CountOf(bot.OnInitialized);
    // Calling this again adds every contribution a second time on top of the same base of 100, and
    // it does not raise OnInitialized.
    bot.InitializeStatModifiers();
    EXPECT_EQ(DamageOf(bot), 100 + 2 * added);
    EXPECT_EQ(initializations, 0);
}
