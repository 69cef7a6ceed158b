/*
 * Reads the pieces that several data files share: value curves, prices, stat modifiers, base stats
 * and equipment tables. Values are checked against their limits while loading, many of them kept
 * as the constants at the top. Most readers depend on their node alone, but ReadEquipmentTable
 * also needs the equipment library to be in Progression(), and the battle's drops to be defined
 * before a table that leaves out its types.
 */
#include "content/progression/Readers.h"

#include "content/files/ValueReaders.h"
#include "content/progression/Progression.h"
#include "game/progression/rewards/EquipmentRewardSo.h"
#include "game/progression/stats/BaseStatDataSo.h"
#include "game/progression/stats/StatModifier.h"

#include <algorithm>

using namespace Engine;
using namespace Game;
using Torvelin::IncrementalValue;

namespace Content {

namespace {

// A modifier only ever helps: one that took a stat below nothing would make fighters that no hit can kill.
constexpr Bounds<float> ADDED{0.0f, 100'000.0f};
constexpr Bounds<float> PERCENT{0.0f, 1000.0f};
// Starts above 0, so that a timed modifier lasts at least a moment.
constexpr Bounds<float> SECONDS{0.01f, 3600.0f};

// A fighter's own stats, before any modifier: past these a fighter outlives every hit, crosses the arena in a frame or
// pays a battle's coins and XP past what a save counts.
constexpr Bounds<float> HEALTH_OR_DAMAGE{1.0f, 100'000.0f};
/// Metres a second. A player who cannot move cannot leave the tutorial.
constexpr Bounds<float> MOVEMENT_SPEED{1.0f, 100.0f};
/// Percent of a hit.
constexpr Bounds<float> CRIT_DAMAGE{100.0f, 10'000.0f};
/// Attacks, coins and XP, times the usual.
constexpr Bounds<float> FACTOR{0.0f, 100.0f};
/// Health that a pack gives back.
constexpr Bounds<float> HEAL{0.0f, HEALTH_OR_DAMAGE.Most};

// Room for float rounding, since shares such as 0.9 and 0.1 need not add up to exactly 1. Shares
// of 0.9 and 0.05 miss by 0.05 and fail.
constexpr float SHARE_TOLERANCE = 0.001f;

// Goes through the outcomes of the enum and not the fields of the node, so the result is in enum
// order and an outcome that is not named gets no entry. A missing or empty node adds up to 0 and
// fails the check.
template <class T>
std::vector<EquipmentRewardPossibility<T>> ReadShares(const AssetNode& node)
{
    std::vector<EquipmentRewardPossibility<T>> shares;
    float sum = 0.0f;
    for (const T outcome : EnumValues<T>()) {
        if (const AssetNode share = node[EnumName(outcome)]; share.Exists()) {
            shares.push_back({outcome, share.FloatIn(0.0f, 1.0f)});
            sum += shares.back().Probability;
        }
    }
    node.Check(std::abs(sum - 1.0f) < SHARE_TOLERANCE, "shares that add up to 1");
    return shares;
}

} // namespace

// The first form found wins, in the order Manual, Exponential, Linear. Linear is not tested for,
// so a node with none of the three is read as that one.
IncrementalValue ReadIncrementalValue(const AssetNode& node)
{
    using Kind = IncrementalValue::IncrementType;
    IncrementalValue curve;
    if (const AssetNode manual = node["Manual"]; manual.Exists()) {
        // Type is not set in this branch, which relies on the default of IncrementalValue being
        // the manual kind.
        for (const AssetNode& value : NonEmptyItems(manual)) {
            curve.ManualValues.push_back(value.Float());
        }
    } else if (const AssetNode exponential = node["Exponential"]; exponential.Exists()) {
        const Vector2 terms = exponential.Vector2();
        curve.Type = Kind::Exponential;
        curve.BaseValueExpo = terms.X;
        curve.IncrementExpo = terms.Y;
    } else {
        const Vector2 terms = node["Linear"].Vector2();
        curve.Type = Kind::Linear;
        curve.BaseValueLinear = terms.X;
        curve.IncrementLinear = terms.Y;
    }
    return curve;
}

IncrementalValue ReadPriceCurve(const AssetNode& node, int firstLevel, int lastLevel)
{
    IncrementalValue curve = ReadIncrementalValue(node);
    for (int level = firstLevel; level <= lastLevel; ++level) {
        const float price = curve.GetValueOnLevel(level);
        // Written as a negation so that NaN fails too. As a float the largest int rounds up to
        // 2147483648, which no longer fits an int, hence the strict comparison.
        if (!(price >= 1.0f && price < static_cast<float>(MAX_INT))) {
            node.Check(false, Format("a price from 1 to the largest whole number on level {}", level));
            // The first bad level is enough for the message.
            break;
        }
    }
    return curve;
}

std::shared_ptr<StatModifier> ReadStatModifier(const AssetNode& node)
{
    // "Percent" wins when both are given, and "Add" is then not read. {"Stat": "Damage",
    // "Percent": 10} becomes a PercentageAdditive modifier of 10.
    const bool isShare = node["Percent"].Exists();
    const auto modifier = std::make_shared<StatModifier>(
        isShare ? ReadFloat(node["Percent"], PERCENT) : ReadFloat(node["Add"], ADDED),
        isShare ? StatModifierType::PercentageAdditive : StatModifierType::Additive, node["Stat"].Enum<StatType>());
    // ReadPerks relies on Timed to tell whether the kill speed perk has a duration.
    if (const AssetNode seconds = node["Seconds"]; seconds.Exists()) {
        modifier->Timed = true;
        modifier->Duration = ReadFloat(seconds, SECONDS);
    }
    return modifier;
}

BaseStatDataSo& ReadBaseStats(const AssetNode& node, std::string name)
{
    auto& stats = node.Define<BaseStatDataSo>(std::move(name));
    stats.MaxHealth.BaseValue = ReadFloat(node["MaxHealth"], HEALTH_OR_DAMAGE);
    stats.Damage.BaseValue = ReadFloat(node["Damage"], HEALTH_OR_DAMAGE);
    stats.MovementSpeed.BaseValue = ReadFloat(node["MovementSpeed"], MOVEMENT_SPEED);
    stats.CritChance.BaseValue = node["CritChance"].FloatIn(0.0f, 100.0f);
    // In percent, so 150 is one and a half times a hit. The lower limit of 100 keeps a critical
    // hit from being weaker than a plain one.
    stats.CritDamage.BaseValue = ReadFloat(node["CritDamage"], CRIT_DAMAGE);
    // Unlike the coin and XP factors this one may not be 0, so it has its own lower limit and
    // shares only the upper one.
    stats.AttackSpeed.BaseValue = ReadFloat(node["AttackSpeed"], {0.01f, FACTOR.Most});
    stats.CoinMultiplier.BaseValue = ReadFloat(node["CoinMultiplier"], FACTOR);
    stats.XpMultiplier.BaseValue = ReadFloat(node["XpMultiplier"], FACTOR);
    stats.Heal.BaseValue = ReadFloat(node["Heal"], HEAL);
    return stats;
}

EquipmentRewardSo& ReadEquipmentTable(const AssetNode& node, std::string name)
{
    // Must be looked up before Define. When the table being read is the drops table itself, this
    // is null, and its own "Types" are then required.
    const auto* drops = Assets::Find<EquipmentRewardSo>(LootRewardSo::PathOf(LootRewards::Equipment));
    auto& table = node.Define<EquipmentRewardSo>(std::move(name));
    table.RewardType = LootRewards::Equipment;
    table.Library = Progression().Equipment;
    table.RarityPossibilities = ReadShares<EquipmentRarity>(node["Rarities"]);
    const AssetNode types = node["Types"];
    // A table without "Types" copies those of the drops. If there are no drops yet, the missing
    // node goes to ReadShares and fails its sum check.
    table.TypePossibilities = drops && !types.Exists() ? drops->TypePossibilities : ReadShares<EquipmentType>(types);
    return table;
}

} // namespace Content
