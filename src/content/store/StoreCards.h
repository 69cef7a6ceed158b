#pragma once

#include "engine/scene/Prefab.h"

// The templates of the store's cards.
namespace Content {

/// Two crates, a wide crate or three packs fill a row this wide.
inline constexpr float STORE_WIDTH = 1100.0f;
inline constexpr float STORE_SPACING = 28.0f;

Engine::Prefab CrateCardTemplate();
Engine::Prefab WideCrateCardTemplate();
Engine::Prefab CoinCardTemplate();
Engine::Prefab GemCardTemplate();

} // namespace Content
