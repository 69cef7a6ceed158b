#pragma once

#include "engine/scene/Component.h"

namespace Game {

class ActorHealth;

/// Takes away a health pack that the player, being unhurt, could not.
class UnneededPackRemover final : public Engine::Component {
public:
    Engine::Ref<ActorHealth> Player;
    Engine::Ref<Engine::SceneObject> Pack;

private:
    void Update() override;
};

} // namespace Game
