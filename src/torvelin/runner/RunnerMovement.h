#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Torvelin {

class SwerveInput;

/// Runs its object forward, easing into every change of speed.
class ForwardMovement final : public Engine::Component {
public:
    float MoveSpeed = 10.0f;

    void StartMovement();
    void StopMovement();
    /// Neither starts nor stops the movement.
    void SetSpeedMultiplier(float multiplier);

private:
    void Update() override;

    Engine::Tween ChangeSpeedTo(float speed);

    Engine::Tween _speedChange;
    float _currentSpeed = 0.0f;
    float _currentMultiplier = 1.0f;
    bool _isMoving = false;
};

/// Base of what a SwerveInput steers. Once it has been enabled it listens for good, also while disabled.
class SwerveListener : public Engine::Component {
public:
    Engine::Ref<SwerveInput> SwerveController;

private:
    void Enabled() override;

    virtual void Swerve(Engine::Vector2 delta) = 0;
};

/// Moves its object sideways with the finger.
class SwerveMovement final : public SwerveListener {
public:
    float SwerveSpeed = 1.0f;
    bool Boundaries = true; ///< Holds the local x to MaxXPosition on either side.
    float MaxXPosition = 4.0f;

    /// Listens to the SwerveInput on its own object, added if there is none.
    void AddSwerveInput();

private:
    void Swerve(Engine::Vector2 delta) override;
};

/// Turns its object with the finger, and back to straight ahead.
class SwerveRotation final : public SwerveListener {
public:
    float RotationFactor = 1.0f;
    float DampenSpeed = 20.0f;

private:
    void Swerve(Engine::Vector2 delta) override;
};

} // namespace Torvelin
