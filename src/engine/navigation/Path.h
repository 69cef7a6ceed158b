#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <cstdint>
#include <vector>

namespace Engine {

class NavigationLink;

/// Names a polygon of the graph until the graph next changes; 0 is none.
using PolygonId = std::uint32_t;

/// A way over the navigation graph, to the destination or to the reachable point nearest to it.
struct Path {
    Vector3 Destination;         ///< As it was asked for.
    std::vector<Vector3> Points; ///< The start, every corner, both ends of every link, the end. Empty when it failed.

    // The stretch up to the first link, or to the end, which is all an agent follows before it plans again.
    std::vector<PolygonId> Polygons;
    Vector3 StretchEnd;
    Ref<NavigationLink> Link;
    float LengthAfterStretch = 0.0f;
    std::uint64_t GraphVersion = 0;

    /// No graph, an empty one, or a point that is not finite.
    bool HasFailed() const { return Points.empty(); }
    float Length() const;
};

} // namespace Engine
