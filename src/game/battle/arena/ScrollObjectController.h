#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Game {

/// Hides what a scrolled item shows while the item is outside a band of heights.
class ScrollObjectController final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> VisualsParents;
    Engine::Vector2 YBounds; ///< The lowest and the highest world height, both inside.

private:
    void Update() override;
};

} // namespace Game
