#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class NavigationLink;
class PathAgent;
} // namespace Engine

namespace Game {

/// Throws its parent object over the jump pads that the agent's path crosses.
class JumpTraverser final : public Engine::Component {
public:
    Engine::Ref<Engine::PathAgent> ai;

private:
    void Enabled() override;
    void Disabled() override;

    Engine::Routine Traverse(Engine::Ref<Engine::NavigationLink> link);
};

} // namespace Game
