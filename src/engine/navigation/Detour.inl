#pragma once

// For the navigation's source files only: no header may include this.

#include "engine/navigation/NavigationMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace Engine {

static_assert(std::is_same_v<PolygonId, dtPolyRef>);

inline constexpr int MAX_PATH_POLYGONS = 512;
inline constexpr int MAX_PATH_CORNERS = 128;

struct NavigationMesh::Detour {
    dtNavMesh Polygons;
    dtNavMeshQuery Query;
    dtQueryFilter Filter;
};

} // namespace Engine
