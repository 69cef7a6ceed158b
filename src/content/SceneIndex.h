#pragma once

#include "engine/core/EnumNames.h"

namespace Content {

/// The scenes, in build order.
enum class SceneIndex { Boot, Tutorial, MainMenu, Roulette, BattleLoading, Arena1, Arena2, Arena3 };
ENGINE_ENUM_NAMES(SceneIndex, Boot, Tutorial, MainMenu, Roulette, BattleLoading, Arena1, Arena2, Arena3)

/// What Engine::Scenes and the components that load scenes call it.
constexpr int BuildIndex(SceneIndex scene) { return static_cast<int>(scene); }

void RegisterScenes();

} // namespace Content
