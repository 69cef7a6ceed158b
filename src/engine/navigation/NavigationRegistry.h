#pragma once

#include "engine/navigation/NavigationMesh.h"

#include <vector>

namespace Engine {

class NavigationCutter;
class NavigationGraph;
class PathAgent;

/// A link, and where its ends lay on the graph when that was last looked up.
struct AnchoredLink {
    NavigationLink* Link = nullptr;
    std::uint64_t GraphVersion = 0;
    Vector3 Start;
    Vector3 End;
    std::optional<GraphPoint> From;
    std::optional<GraphPoint> To;
};

/// The enabled navigation components, each kind oldest first. They may come and go in any order, graph or no graph.
struct NavigationRegistry {
    std::vector<NavigationGraph*> Graphs;
    std::vector<NavigationCutter*> Cutters;
    std::vector<Ref<NavigationCutter>> ChangedCutters; ///< Since the graph last looked; some may be gone.
    std::vector<AnchoredLink> Links;
    std::vector<PathAgent*> Agents;
    std::uint64_t LastGraphVersion = 0;

    static NavigationRegistry& Instance();
};

} // namespace Engine
