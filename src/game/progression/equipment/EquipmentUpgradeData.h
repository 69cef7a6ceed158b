#pragma once

#include "torvelin/upgrades/IncrementalValue.h"

namespace Game {

class UpgradeToken;

/// What levels cost.
struct UpgradePrice {
    int Cost = 0; ///< Coins.
    int TokenCost = 0;

    bool operator==(const UpgradePrice&) const = default;
};

/// Several levels bought at once.
struct BulkUpgrade {
    UpgradePrice Price;
    int BuyCount = 0;
};

/// What levelling one kind of item costs. The curves give the step from a level to the next.
struct EquipmentUpgradeData {
    UpgradeToken* TokenType = nullptr;
    Torvelin::IncrementalValue UpgradeCost;
    Torvelin::IncrementalValue UpgradeTokenCost;

    /// The one step from `level`.
    UpgradePrice GetUpgradeCost(int level) const;
    /// The steps from `level` that the coins and tokens buy. Their raw prices are summed and rounded once, and never
    /// come to more than is held; no steps cost nothing.
    BulkUpgrade CalculateBulkCosts(int coinCount, int tokenCount, int maxBuyCount, int level) const;
    /// Every single step from level 1 to `currentLevel`: what salvaging refunds.
    UpgradePrice GetBulkUpgradeCost(int currentLevel) const;
};

} // namespace Game
