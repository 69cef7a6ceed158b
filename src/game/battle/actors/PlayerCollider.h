#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Sets off every ICollidable that the player touches.
class PlayerCollider final : public Engine::Component {
public:
    void TriggerEntered(Engine::Collider& other) override;
    void CollisionEntered(const Engine::Collision& collision) override;
};

} // namespace Game
