#pragma once

#include "engine/host/GameDefinition.h"

namespace Content {

/// The first step of Install: what screens and scenes are made of.
void LoadEngineAssets(Engine::AssetLoader& loader);
/// Loads every asset, the engine's kinds first, and registers the scenes.
void Install(Engine::AssetLoader& loader);

/// Quorby, as the hosts take it.
Engine::GameDefinition DefineGame();

} // namespace Content
