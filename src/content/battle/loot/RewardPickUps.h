#pragma once

#include "engine/scene/Prefab.h"

namespace Engine {
class AssetNode;
}

namespace Game {
class RewardSpawner;
}

namespace Content {

/// Makes the templates of the coin, token and equipment pick-ups that chests and fallen fighters drop.
void ReadRewardPickUps(const Engine::AssetNode& node);

/// A spawner of those three.
Game::RewardSpawner& AddRewardSpawner(Engine::SceneObject& object);

void PrewarmRewardPickUps(int countOfEach);

} // namespace Content
