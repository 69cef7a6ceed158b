#pragma once

#include "content/SceneIndex.h"

namespace Content {

/// One of the three arenas, from the countdown to the rewards.
void BuildArenaScene(SceneIndex scene);
/// Shows the arena named by BattleValues().NextSceneIndex, and loads it.
void BuildBattleLoadingScene();

} // namespace Content
