#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Prefab.h"

namespace Game {

/// One kind of projectile.
class ProjectileDataSo final : public Engine::Asset {
public:
    Engine::Prefab Prefab;           ///< Its root holds a ProjectileObjectBase and both halves.
    float Speed = 10.0f;             ///< Units a second.
    float LifeTime = 10.0f;          ///< Seconds.
    Engine::LayerMask CollisionMask; ///< What it can hit.
};

} // namespace Game
