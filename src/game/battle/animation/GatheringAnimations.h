#pragma once

#include "game/battle/animation/AnimationBehaviour.h"

namespace Game {

class EnemyDetector;
class IMovableActor;
class LocomotionAnimations;
class ResourceDetector;

/// Swings a fighter's tool while it stands by a resource in peace.
class GatheringAnimations final : public AnimationBehaviour {
public:
    static constexpr float HitAnimationDuration = 1.6f; ///< Seconds a swing.

    Engine::Signal<> OnGatheringHit; ///< The tool lands.
    Engine::Ref<ResourceDetector> Detector;
    Engine::Ref<EnemyDetector> EnemyDetectorRef;
    Engine::Ref<LocomotionAnimations> LocomotionRef;

    bool CanGatherResources() const;
    /// A clip event.
    void Hit();
    /// Before the locomotion, whose state it resets every frame.
    int Order() const override { return -1; }

private:
    void Created() override;
    void Update() override;

    Engine::Ref<IMovableActor> _movementRef;
    float _hitAnimationTimer = 0.0f;
};

} // namespace Game
