/*
 * Turns a level into damage and health from two tables built at compile time. Totals and deltas
 * read the same table, so a level's delta is its total minus that of the level before, until the
 * totals saturate.
 */
#include "game/progression/stats/PlayerLevelUpBuffs.h"

#include "engine/core/Math.h"

#include <numeric>

using namespace Engine;

namespace Game {

namespace {

constexpr int TABLE_SIZE = 24;
constexpr int FIRST_BUFFED_LEVEL = 2;

/// What each level from the second on adds; later levels repeat the last entry.
using BuffTable = std::array<int, TABLE_SIZE>;

constexpr BuffTable RisingTable(int first, int step)
{
    BuffTable table{};
    for (int i = 0; i < TABLE_SIZE; ++i) {
        table[i] = first + step * i;
    }
    return table;
}

// Damage gains run 2, 3, 4 up to 25 and health gains 4, 6, 8 up to 50; the last entry belongs to
// level 25.
constexpr BuffTable DAMAGE_REWARD_AMOUNTS = RisingTable(2, 1);
constexpr BuffTable HP_REWARD_AMOUNTS = RisingTable(4, 2);

int TotalAt(const BuffTable& table, int level)
{
    if (level < FIRST_BUFFED_LEVEL) {
        return 0;
    }
    // Level 1 gains nothing. Damage at level 4 has three gains, 2 + 3 + 4 = 9. Level 30 has 29:
    // the 24 listed sum to 324, and 5 more of 25 make 449.
    const int gains = level - 1;
    const int listed = std::min(gains, TABLE_SIZE);
    return SaturatingAdd(std::accumulate(table.begin(), table.begin() + listed, 0),
                         SaturatingMultiply(gains - listed, table.back()));
}

int DeltaAt(const BuffTable& table, int level)
{
    // Level 2 reads index 0 and level 25 index 23, as does every level above.
    return level < FIRST_BUFFED_LEVEL ? 0 : table[std::min(level - FIRST_BUFFED_LEVEL, TABLE_SIZE - 1)];
}

} // namespace

int PlayerLevelUpBuffs::GetDamageAtLevel(int level) { return TotalAt(DAMAGE_REWARD_AMOUNTS, level); }

int PlayerLevelUpBuffs::GetHealthAtLevel(int level) { return TotalAt(HP_REWARD_AMOUNTS, level); }

int PlayerLevelUpBuffs::GetLevelUpDamageDelta(int level) { return DeltaAt(DAMAGE_REWARD_AMOUNTS, level); }

int PlayerLevelUpBuffs::GetLevelUpHealthDelta(int level) { return DeltaAt(HP_REWARD_AMOUNTS, level); }

std::array<std::shared_ptr<StatModifier>, 2> PlayerLevelUpBuffs::ModifiersAtLevel(int level)
{
    const auto adding = [](int amount, StatType type) {
        return std::make_shared<StatModifier>(static_cast<float>(amount), StatModifierType::Additive, type);
    };
    return {adding(GetDamageAtLevel(level), StatType::Damage), adding(GetHealthAtLevel(level), StatType::Health)};
}

} // namespace Game
