#pragma once

#include "engine/scene/Prefab.h"

// The rows of the skill tower's three columns.
namespace Content {

inline constexpr float MINOR_COLUMN_WIDTH = 570.0f;
inline constexpr float LEVEL_COLUMN_WIDTH = 150.0f;
inline constexpr float MAJOR_COLUMN_WIDTH = 410.0f;
inline constexpr float MINOR_NODE_X = -200.0f; ///< Where a minor row's icon stands, from the row's middle.

Engine::Prefab MinorRowTemplate();
Engine::Prefab MajorRowTemplate();
Engine::Prefab BlankRowTemplate();
Engine::Prefab LevelRowTemplate();

} // namespace Content
