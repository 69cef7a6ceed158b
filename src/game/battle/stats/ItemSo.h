#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Prefab.h"

#include <string>

namespace Engine {
class Sprite;
}

namespace Game {

/// What a resource raises. Items, resource objects and battle stats are matched by it.
enum class ResourceType { Damage, Health, GatherSpeed };
ENGINE_ENUM_NAMES(ResourceType, Damage, Health, GatherSpeed)

/// One kind of collectable resource.
class ItemSo final : public Engine::Asset {
public:
    std::string ItemName;
    Engine::Sprite* ItemIcon = nullptr;
    Engine::Prefab ItemPrefab; ///< Its root holds an ItemObject.
    Game::ResourceType ResourceType = Game::ResourceType::Damage;
    Engine::Prefab FlyingIcon; ///< Flown to the HUD when the player collects one.
};

} // namespace Game
