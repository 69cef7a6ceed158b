#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Static.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Reuses the objects that come and go, one stock per template. The stock goes with the scene.
class Pool {
public:
    /// Fires for every object that is put back, after its components' Despawned hooks.
    static inline Static<Signal<SceneObject&>> OnDespawned;

    /// At a world position and rotation, with the template's scale.
    static SceneObject& Spawn(const Prefab& prefab, Vector3 position, const Quaternion& rotation = {},
                              Transform* parent = nullptr);
    /// At the template's own local position, rotation and scale.
    static SceneObject& Spawn(const Prefab& prefab, Transform* parent = nullptr);
    /// Puts an object back, and kills the tweens on it. One that is back already is left alone; one that never came
    /// from the pool is destroyed.
    static void Despawn(SceneObject& object);
    /// Despawns after `delay` seconds of game time, unless the object was despawned in between.
    static void Despawn(SceneObject& object, float delay);
    /// Stocks up to `count` idle copies.
    static void Prewarm(const Prefab& prefab, int count);
    /// True from Spawn to Despawn.
    static bool IsSpawned(const SceneObject& object);
};

} // namespace Engine
