#pragma once

#include "content/SceneIndex.h"

namespace Content {

/// One of the three arenas, from the countdown to the rewards.
void BuildArenaScene(SceneIndex scene);
/// Gets the arena of that build index ready to be drawn, over the next frames.
void PrepareArena(int buildIndex);
/// Shows the arena named by BattleValues().NextSceneIndex, and loads it.
void BuildBattleLoadingScene();

} // namespace Content
