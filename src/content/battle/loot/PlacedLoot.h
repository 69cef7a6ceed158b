#pragma once

#include "engine/scene/Prefab.h"

namespace Engine {
class AssetNode;
}

namespace Content {

// The templates of what lies in an arena from the start, each from its entry in the loot file.
Engine::Prefab ReadHealthPack(const Engine::AssetNode& node);
Engine::Prefab ReadPlacedCoins(const Engine::AssetNode& node);
Engine::Prefab ReadPlacedTokens(const Engine::AssetNode& node);

} // namespace Content
