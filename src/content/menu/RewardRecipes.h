#pragma once

#include "content/ui/Builder.h"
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

/// A hidden speech bubble above `chest` that holds the spawner's views, which are expected to be 70 units across. It
/// keeps to the screen, and goes at the next touch.
Ui::Builder AddRewardBubble(const Ui::Builder& chest, Game::RewardViewSpawner& spawner);

} // namespace Content
