#pragma once

#include "engine/scene/Prefab.h"

namespace Content {

/// A row of the mission list.
Engine::Prefab MissionCardTemplate();

} // namespace Content
