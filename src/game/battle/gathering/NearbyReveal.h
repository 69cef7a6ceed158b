#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {
class TransformRef;
}

namespace Game {

/// Shows its holder only while the player stands near, so that the rest of the arena is not littered with labels.
class NearbyReveal final : public Engine::Component {
public:
    static constexpr float REVEAL_DISTANCE = 4.5f;
    static constexpr float CHECK_INTERVAL = 0.2f; ///< Seconds.

    Engine::Ref<Engine::SceneObject> Holder;
    Torvelin::TransformRef* Player = nullptr;

private:
    void Started() override;
    void Refresh();
};

} // namespace Game
