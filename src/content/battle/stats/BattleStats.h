#pragma once

#include <array>
#include <vector>

namespace Engine {
class AssetLoader;
class Model;
} // namespace Engine

namespace Torvelin {
class TransformRef;
}

namespace Game {
class BattleStatSo;
}

namespace Content {

/// The gathering tool at one level of the gather-speed stat.
struct ToolLevel {
    const Engine::Model* Held = nullptr;
    const Engine::Model* OnBack = nullptr;
    float DamagePerHit = 1.0f;
};

/// The three stats that rise during a battle: assets/data/battle/battle_stats.json. Each list has an entry for every
/// level of its stat.
struct BattleStatAssets {
    Game::BattleStatSo* Damage = nullptr;      ///< Raised by gears.
    Game::BattleStatSo* Health = nullptr;      ///< Raised by elixir.
    Game::BattleStatSo* GatherSpeed = nullptr; ///< Raised by logs.
    std::vector<float> HealthMultipliers;
    std::vector<ToolLevel> Tools;

    std::array<Game::BattleStatSo*, 3> All() const { return {Damage, Health, GatherSpeed}; }
};

const BattleStatAssets& BattleStats();

/// Where the icons of a stat's collected items fly. The HUD marks it on the stat's line, with MarkFlyTarget.
Torvelin::TransformRef* FlyTargetOf(const Game::BattleStatSo& stat);

/// Also defines the stats' items. The weapons come first.
void LoadBattleStats(Engine::AssetLoader& loader);

} // namespace Content
