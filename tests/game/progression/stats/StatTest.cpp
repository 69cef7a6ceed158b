/*
 * Checks the arithmetic beneath the fighters' stats. A Stat combines a base value with modifiers,
 * a StatHolder routes modifiers to one Stat per type and announces changes, and PlayerLevelUpBuffs
 * gives the growth per level. The tests go from a single Stat to the holder and then to the level
 * table, counting signals as well as values, since some changes are meant to be silent.
 */
#include "engine/scene/Time.h"
#include "game/progression/stats/PlayerLevelUpBuffs.h"
#include "game/progression/stats/StatHelper.h"
#include "game/support/ProgressionTest.h"

using namespace Engine;
using namespace Game;

namespace {

using StatRules = Testing::ProgressionTest;
using enum StatModifierType;

// Adds nothing to the core, so the test sees just the stats that every controller has.
class PlainStatController final : public StatControllerCore {};

auto Modifier(float value, StatModifierType modType, StatType type = StatType::Damage)
{
    return std::make_shared<StatModifier>(value, modType, type);
}

} // namespace

TEST_F(StatRules, PercentagesAreSummedAndScaleTheAdditiveTotal)
{
    // The percentages add up to 15 - 5 = 10, and the additive 5 joins the base first: (10 + 5) *
    // 1.1 = 16.5.
    Stat stat(10, {Modifier(15, PercentageAdditive), Modifier(5, Additive), Modifier(-5, PercentageAdditive)});
    EXPECT_FLOAT_EQ(stat.Value(), 16.5f);

    stat.Reset();
    EXPECT_EQ(stat.Value(), 10);
}

TEST_F(StatRules, RemovalTakesOneModifierWithEqualFields)
{
    Stat stat(10);
    const auto bonus = Modifier(5, Additive);
    stat.AddModifier(bonus);
    // The same object counts twice, giving 20.
    stat.AddModifier(bonus);
    const int& updates = CountOf(stat.OnStatUpdated);

    // The value matches but the type differs, so nothing is removed. The next call passes a new
    // object with equal fields, which takes away one of the two.
    stat.RemoveModifier(Modifier(5, PercentageAdditive));
    EXPECT_EQ(stat.Value(), 20);
    stat.RemoveModifier(Modifier(5, Additive));
    EXPECT_EQ(stat.Value(), 15);
    EXPECT_EQ(updates, 2);
}

TEST_F(StatRules, TimedModifierEndsOnRealTimeWithoutTellingTheHolder)
{
    StatHolder holder;
    const auto boost = Modifier(5, Additive);
    boost->Timed = true;
    boost->Duration = 3;
    // Game time stands still, so only real time can end the 3 second boost: it is there after 2.9
    // seconds and gone after 3.1.
    Time::SetScale(0);
    holder.AddStatModifier(boost);
    const int& changes = CountOf(holder.OnStatsChanged);

    RunFor(2.9f);
    EXPECT_EQ(holder.Damage->Value(), 5);
    RunFor(0.2f);
    EXPECT_EQ(holder.Damage->Value(), 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(StatRules, EachTypeReachesItsOwnStatAndOnlyTheHolderAnnouncesIt)
{
    auto& controller = Make<PlainStatController>();
    StatHolder& stats = *controller.CurrentStats;
    const int& changes = CountOf(stats.OnStatsChanged);
    // The position is the number of the StatType, so this order must match the enum.
    const std::array byType{stats.Damage,         stats.MaxHealth,    stats.MovementSpeed,
                            stats.CritChance,     stats.CritDamage,   stats.AttackSpeed,
                            stats.CoinMultiplier, stats.XpMultiplier, stats.Heal};

    for (int type = 0; type < 9; ++type) {
        stats.AddStatModifier(Modifier(1, Additive, StatType{type}));
        // The helper changes the same Stat without the holder's signal: each value is 1 + 2 = 3,
        // yet only nine changes are counted for eighteen modifiers.
        StatHelper::AddModifierToStat(controller, Modifier(2, Additive, StatType{type}));
        EXPECT_EQ(byType[type]->Value(), 3) << type;
    }
    EXPECT_EQ(changes, 9);
    // 9 is the first number past the nine types and is refused with an exception.
    EXPECT_THROW(stats.AddStatModifier(Modifier(1, Additive, StatType{9})), std::out_of_range);

    stats.ResetStats();
    EXPECT_TRUE(std::ranges::all_of(byType, [](const auto& stat) { return stat->Value() == 0; }));
}

TEST(LevelUpBuffs, GrowThroughTheTableAndThenByItsLastEntry)
{
    struct Row {
        int Level, Damage, DamageDelta;
    };
    // From level 2 each level adds its own number, so level 5 has 2 + 3 + 4 + 5 = 14. The step
    // stops growing at 25, so level 26 adds 25 again: 324 + 25 = 349. Health is twice the damage
    // throughout.
    for (const Row row :
         {Row{0, 0, 0}, {1, 0, 0}, {2, 2, 2}, {3, 5, 3}, {5, 14, 5}, {24, 299, 24}, {25, 324, 25}, {26, 349, 25}}) {
        SCOPED_TRACE(row.Level);
        EXPECT_EQ(PlayerLevelUpBuffs::GetDamageAtLevel(row.Level), row.Damage);
        EXPECT_EQ(PlayerLevelUpBuffs::GetHealthAtLevel(row.Level), 2 * row.Damage);
        EXPECT_EQ(PlayerLevelUpBuffs::GetLevelUpDamageDelta(row.Level), row.DamageDelta);
        EXPECT_EQ(PlayerLevelUpBuffs::GetLevelUpHealthDelta(row.Level), 2 * row.DamageDelta);
    }
    // The total is held at MAX_INT instead of overflowing.
    EXPECT_EQ(PlayerLevelUpBuffs::GetHealthAtLevel(MAX_INT), MAX_INT);
}
