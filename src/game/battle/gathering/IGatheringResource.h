#pragma once

#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace Game {

class ActorHealth;

/// Whatever a tool, a looter projectile or a pet can hit for what is in it.
class IGatheringResource {
public:
    virtual Engine::Transform& _transform() const = 0;
    /// `actorHealth` is empty for a projectile.
    virtual void OnHit(float damage, Engine::Ref<ActorHealth> actorHealth) = 0;
    virtual void UpdateModels() = 0;
    virtual void OnGatherComplete() = 0;

protected:
    ~IGatheringResource() = default;
};

} // namespace Game
