#pragma once

#include "engine/host/GameDefinition.h"

namespace Content {

/// Loads every asset, the engine's kinds first, and registers the scenes.
void Install(Engine::AssetLoader& loader);

/// Quorby, as the hosts take it.
Engine::GameDefinition DefineGame();

} // namespace Content
