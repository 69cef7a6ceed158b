#pragma once

#include "game/battle/animation/AnimationBehaviour.h"

namespace Torvelin {
class HealthCore;
class SfxPlayer;
} // namespace Torvelin

namespace Game {

class EnemyDetector;
class GraveSpawner;
class IMovableActor;

/// Plays a fighter's standing, running, aiming, shooting and dying.
class LocomotionAnimations final : public AnimationBehaviour {
public:
    AnimationStates CurrentState = AnimationStates::Idle;
    Engine::Ref<Game::GraveSpawner> GraveSpawner;
    Engine::Ref<EnemyDetector> Detector;
    Engine::Ref<Torvelin::SfxPlayer> FootStepPlayer;

    /// Plays the shot, and calls back at the moment it leaves the weapon. Replaces a callback that is still waiting.
    void TriggerShoot(std::function<void()> callback);

    // Clip events.
    void OnShoot();
    void FootL() { PlayFootstep(); }
    void FootR() { PlayFootstep(); }

private:
    void Created() override;
    void Update() override;
    float SpeedRatio() const;
    void PlayFootstep();
    void OnDeath();

    Engine::Ref<IMovableActor> _movementRef;
    Engine::Ref<Torvelin::HealthCore> _healthCore;
    std::function<void()> _onShootCallback;
};

} // namespace Game
