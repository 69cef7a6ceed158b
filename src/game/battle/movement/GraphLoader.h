#pragma once

#include "engine/navigation/NavigationGraph.h"

namespace Game {

/// Lets the scene's wiring load the arena's navigation graph.
class GraphLoader final : public Engine::Component {
public:
    Engine::Ref<Engine::NavigationGraph> Path;

    void LoadFromCache() { Path->LoadFromCache(); }
};

} // namespace Game
