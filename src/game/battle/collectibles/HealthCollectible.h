#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Torvelin {
class SfxPlayer;
}

namespace Game {

/// A hovering pack that heals the first hurt fighter to touch its trigger, by that fighter's Heal stat.
class HealthCollectible final : public Engine::Component {
public:
    float RotationSpeed = 5.0f; ///< Degrees a second.
    float HoverSpeed = 1.0f;    ///< Radians a second.
    float HoverHeight = 0.2f;
    Engine::Prefab CollectEffect;                      ///< It must return itself to the pool.
    Engine::Ref<Torvelin::SfxPlayer> CollectSfxPlayer; ///< On a child, which is left behind so that it can play out.
    bool PlayerExclusive = false;

    void TriggerEntered(Engine::Collider& other) override;

private:
    void Created() override;
    void Update() override;
    void Collect();

    bool _isCollected = false;
    float _initialY = 0.0f;
};

} // namespace Game
