#pragma once

namespace Engine {
class AssetLoader;
}

namespace Game {
class MapLibrary;
}

namespace Content {

/// The maps and the roulette's pace: assets/data/roulette.json.
struct MapAssets {
    Game::MapLibrary* Library = nullptr;
    float SpinSeconds = 0.0f;
    float TopSpeed = 0.0f; ///< UI units a second.
    float BeginDelay = 0.0f;
    float LoadDelay = 0.0f;
};

const MapAssets& Maps();
/// After the chapters.
void LoadMaps(Engine::AssetLoader& loader);

} // namespace Content
