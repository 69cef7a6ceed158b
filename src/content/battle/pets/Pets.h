#pragma once

#include "engine/scene/Prefab.h"

#include <vector>

namespace Engine {
class AssetLoader;
}

namespace Content {

/// A template for every pet of the catalogue: assets/data/battle/pets.json. It must be created under a fighter's root.
const std::vector<Engine::Prefab>& PetTemplates();

/// The equipment definitions and the combat texts come first.
void LoadPets(Engine::AssetLoader& loader);

} // namespace Content
