#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
class UiParticleEmitter;
} // namespace Engine

namespace Torvelin {

class TransformRef;

/// A pooled burst of small icons that fly to a counter on the screen. Wire its emitter's OnFinished to Despawn.
class FlyingUiIcon final : public Engine::Component {
public:
    static constexpr int MAX_PARTICLE_COUNT = 15;

    TransformRef* FlyTarget = nullptr;
    Engine::Ref<Engine::UiParticleEmitter> Emitter;

    // A new burst from this icon's template; call them on any copy, the template's sample included.
    Engine::Ref<FlyingUiIcon> Spawn(int count, const Engine::Transform& positionSource) const;
    Engine::Ref<FlyingUiIcon> Spawn(int count, Engine::Vector2 viewportPosition) const;

    /// An empty FlyTarget leaves the old target.
    void UpdateFlyTarget();
    void SetFlyTarget(Engine::Ref<Engine::Transform> target);
    /// At most MAX_PARTICLE_COUNT.
    void SetCount(int count);
    /// What the particles show, from now on.
    void SetIcon(const Engine::Sprite* icon);
    void Despawn();

private:
    void Created() override;
};

/// Start a burst on the ScreenEffects overlay. `icon` is a block with a FlyingUiIcon; without a main camera nothing
/// is spawned and the answer is empty.
namespace FlyingIcons {

Engine::Ref<FlyingUiIcon> Spawn(int count, const Engine::Prefab& icon, const Engine::Transform& source);
Engine::Ref<FlyingUiIcon> Spawn(int count, const Engine::Prefab& icon, Engine::Vector2 viewPortPosition);

} // namespace FlyingIcons

} // namespace Torvelin
