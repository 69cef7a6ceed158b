#pragma once

#include "content/wiring/Wiring.h"

namespace Engine {
class AssetLoader;
}

namespace Game {
class StoreLibrary;
}

namespace Content {

/// What the store sells (assets/data/store.json). Items are also found by their keys in that file.
struct StoreAssets {
    Game::StoreLibrary* Library = nullptr;
    Torvelin::GameEvent* OnAnyCrateOpen = NewEvent("OnAnyCrateOpen");
};

const StoreAssets& Store();

/// After the progression's assets.
void LoadStore(Engine::AssetLoader& loader);

} // namespace Content
