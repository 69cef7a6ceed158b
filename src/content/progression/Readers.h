#pragma once

#include "engine/assets/AssetNode.h"
#include "torvelin/upgrades/IncrementalValue.h"

namespace Game {
class BaseStatDataSo;
class EquipmentRewardSo;
struct StatModifier;
} // namespace Game

// The pieces of the player's progression that the data files of several features share.
namespace Content {

/// {"Linear": [base, increment]}, {"Exponential": [base, increment]} or {"Manual": [level 1, level 2, ...]}
Torvelin::IncrementalValue ReadIncrementalValue(const Engine::AssetNode& node);

/// The same, for a price: it must be at least 1 on every level from `firstLevel` to `lastLevel`, and fit an int.
Torvelin::IncrementalValue ReadPriceCurve(const Engine::AssetNode& node, int firstLevel, int lastLevel);

/// {"Stat": "Damage", "Add": 5} or {"Stat": "Damage", "Percent": 10}. With "Seconds" it is timed.
std::shared_ptr<Game::StatModifier> ReadStatModifier(const Engine::AssetNode& node);

/// Defines an asset from the nine values by name: {"MaxHealth": 1000, "Damage": 75, ...}
Game::BaseStatDataSo& ReadBaseStats(const Engine::AssetNode& node, std::string name);

/// Defines a table over the whole catalogue: {"Rarities": {"Common": 0.9, "Rare": 0.1}, "Types": {"Weapon": 1}}. Each
/// set of shares adds up to 1; without "Types", those of the battle's drops hold.
Game::EquipmentRewardSo& ReadEquipmentTable(const Engine::AssetNode& node, std::string name);

} // namespace Content
