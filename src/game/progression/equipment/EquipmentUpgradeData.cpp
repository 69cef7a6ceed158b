/*
 * Prices upgrades from two curves, coins and tokens. GetUpgradeCost rounds a single step;
 * CalculateBulkCosts uses it to estimate how many steps are affordable, then checks the price
 * rounded as a whole. GetBulkUpgradeCost adds up the rounded steps below a level.
 */
#include "game/progression/equipment/EquipmentUpgradeData.h"

#include "engine/core/Math.h"

using namespace Engine;

namespace Game {

namespace {

UpgradePrice Sum(UpgradePrice left, UpgradePrice right)
{
    return {SaturatingAdd(left.Cost, right.Cost), SaturatingAdd(left.TokenCost, right.TokenCost)};
}

} // namespace

UpgradePrice EquipmentUpgradeData::GetUpgradeCost(int level) const
{
    return {RoundToInt(UpgradeCost.GetValueOnLevel(level)), RoundToInt(UpgradeTokenCost.GetValueOnLevel(level))};
}

BulkUpgrade EquipmentUpgradeData::CalculateBulkCosts(int coinCount, int tokenCount, int maxBuyCount, int level) const
{
    int buyCount = 0;
    for (int coins = coinCount, tokens = tokenCount; buyCount < maxBuyCount; ++buyCount) {
        const UpgradePrice step = GetUpgradeCost(level + buyCount);
        // Saturating keeps a huge price from wrapping round to a positive balance.
        coins = SaturatingSubtract(coins, step.Cost);
        tokens = SaturatingSubtract(tokens, step.TokenCost);
        if (coins < 0 || tokens < 0) {
            break;
        }
    }

    // Rounding once can come to more than the rounded steps did.
    for (; buyCount > 0; --buyCount) {
        // Two steps at 1.4 round to 1 each, so 2 coins seem enough, but their sum of 2.8 rounds to
        // 3; the count then drops to 1, at a price of 1.
        const UpgradePrice price{RoundToInt(UpgradeCost.GetBulkValueOnLevel(level, buyCount)),
                                 RoundToInt(UpgradeTokenCost.GetBulkValueOnLevel(level, buyCount))};
        if (price.Cost <= coinCount && price.TokenCost <= tokenCount) {
            return {price, buyCount};
        }
    }
    return {};
}

UpgradePrice EquipmentUpgradeData::GetBulkUpgradeCost(int currentLevel) const
{
    UpgradePrice total;
    // Level 3 adds the steps from 1 and 2; level 1 or below gives zero.
    for (int level = 1; level < currentLevel; ++level) {
        total = Sum(total, GetUpgradeCost(level));
    }
    return total;
}

} // namespace Game
