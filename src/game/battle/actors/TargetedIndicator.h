#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// The rings under a fighter that the player has in range.
class TargetedIndicator final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> PassiveIndicator;
    Engine::Ref<Engine::SceneObject> ActiveIndicator; ///< While the player is firing at it.

    void SetTargeted(bool isTargeted, bool isThreatening);
};

} // namespace Game
