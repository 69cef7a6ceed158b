#pragma once

#include "engine/scene/Prefab.h"

namespace Engine {
class AssetLoader;
}

namespace Game {
class BotRewardOnDeath;
} // namespace Game

namespace Content {

/// The templates of what an arena gives away: assets/data/battle/loot.json. Each stands on its origin.
struct LootTemplates {
    Engine::Prefab Chest; ///< Solid, and placed as a resource is. It spills towards its front, +z.
    Engine::Prefab HealthPack;
    // For the player to walk into. They fill themselves as they are created, the tokens with a random kind.
    Engine::Prefab Coins;
    Engine::Prefab Tokens;
};

const LootTemplates& Loot();

/// The progression's assets come first.
void LoadLoot(Engine::AssetLoader& loader);

/// What a bot drops; `fighter` holds its health already.
Game::BotRewardOnDeath& AddDeathLoot(Engine::SceneObject& fighter);
/// Stocks the pool with the pick-ups of a whole battle. An arena calls it once, as it starts.
void PrewarmPickUps();

} // namespace Content
