#pragma once

#include "game/menus/rewards/RewardContainer.h"

namespace Engine {
class AssetNode;
}

namespace Game {
class RewardViewSpawner;
}

namespace Content {

/// Any of {"CoinSeconds": 3600, "Item": "Bow" or "Random", "Gems": 20, "Keys": 1, "KeyType": "Silver"}, and at least
/// one. The node may hold other keys beside them.
Game::RewardContainer ReadRewardRecipe(const Engine::AssetNode& node);

/// Gives a chest or a day's card its four templates.
void GiveRewardCards(Game::RewardViewSpawner& spawner, float cardSize);

} // namespace Content
