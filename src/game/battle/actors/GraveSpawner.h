#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace Engine {
class Animator;
}

namespace Game {

/// On a fighter's model: sinks the fallen body, raises a grave in its place, and destroys the model's parent.
class GraveSpawner final : public Engine::Component {
public:
    Engine::Prefab GravePrefab;
    Engine::Ref<Engine::Transform> HipsTransform;
    Engine::Prefab SpawnParticle;
    Engine::Prefab DeathParticle;
    Engine::LayerMask IgnoreLayer; ///< What is not ground.

    /// Call as the death animation begins; the grave comes near its end.
    void TrySpawnTomb();

private:
    void Created() override;
    void Update() override;
    Engine::Vector3 FindSpot() const;
    Engine::Routine SpawnTomb();

    Engine::Ref<Engine::Animator> _animator;
    bool _canSpawnTomb = false;
    bool _isSpawned = false;
};

} // namespace Game
