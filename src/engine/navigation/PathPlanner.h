#pragma once

#include "engine/navigation/Path.h"

namespace Engine {

class NavigationMesh;

/// The cheapest way, on foot and over the enabled links, to the reachable place nearest to the destination.
Path PlanPath(NavigationMesh& mesh, Vector3 start, Vector3 destination);

} // namespace Engine
