#pragma once

#include "engine/scene/Component.h"
#include "game/battle/movement/IMovableActor.h"

#include <memory>

namespace Engine {
class CharacterBody;
}

namespace Game {

class EnemyDetector;
class StatControllerCore;
struct StatModifier;

/// Walks a character body where its input points, and turns it towards the closest enemy when it stands.
class ActorMovement : public Engine::Component, public IMovableActor {
public:
    std::shared_ptr<StatModifier> SpeedBoostModifier;
    Engine::Ref<StatControllerCore> StatControllerController;
    Engine::Ref<Engine::CharacterBody> Actor;
    float RotationSpeed = 30.0f; ///< The share of the remaining turn made in a second.
    float GravityMultiplier = 1.0f;
    Engine::Ref<EnemyDetector> Detector;

    float MaxSpeed() const;
    bool IsMoving() const override;
    void SetMoveInput(Engine::Vector2 moveInput) override { _moveInput = moveInput; }
    Engine::Vector2 GetMoveInput() const override { return _moveInput; }
    float GetSpeed() const override { return _speed; }
    float GetMaxSpeed() const override { return MaxSpeed(); }
    void AddSpeedBoost();

protected:
    ActorMovement() = default;
    void Started() override;

private:
    void FixedUpdate() override;
    Engine::Vector3 LookDirection() const;

    float _speed = 0.0f;
    Engine::Vector2 _moveInput;
};

} // namespace Game
