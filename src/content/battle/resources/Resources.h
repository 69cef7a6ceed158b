#pragma once

#include "engine/scene/Prefab.h"

namespace Engine {
class AssetLoader;
}

namespace Content {

/// The gatherables' templates: assets/data/battle/resources.json. Each stands on its origin, is solid within 0.85
/// units of it, and cuts the navigation graph itself. Keep them out from under a NavigationSource or a StaticScenery.
struct ResourceTemplates {
    Engine::Prefab Log;
    Engine::Prefab Gear;
    Engine::Prefab Elixir;
};

const ResourceTemplates& Resources();

/// The battle stats come first.
void LoadResources(Engine::AssetLoader& loader);

} // namespace Content
