#pragma once

namespace Engine {
class AssetLoader;
}

namespace Game {
class BattleStatsController;
class GatheringTool;
class ResourceDetector;
class ResourceInventory;
} // namespace Game

namespace Content {

struct FighterBody;

/// Those of a fighter's gathering parts that its other components are wired to.
struct GatheringKit {
    Game::ResourceInventory& Inventory;
    Game::BattleStatsController& BattleStats;
    Game::ResourceDetector& Detector;
    Game::GatheringTool& Tool; ///< Wire the gathering animation's hit to its HitResources.
};

/// Gives a fighter its inventory and battle stats, its tool, detector and magnets (which close on death), and a rival
/// its death loot.
GatheringKit AddGatheringKit(const FighterBody& body);

/// Reads the battle stats, the resources, the loot and the pets. The weapons and the combat texts come first.
void LoadGathering(Engine::AssetLoader& loader);

} // namespace Content
