#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Returns its object to the pool a while after each time it is enabled.
class ObjectDespawner final : public Engine::Component {
public:
    float DespawnTime = 1.0f; ///< Seconds of game time.

private:
    void Enabled() override;
    void Despawned() override { CancelInvokes(); }
};

} // namespace Game
