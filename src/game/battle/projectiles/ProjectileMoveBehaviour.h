#pragma once

#include "engine/scene/Component.h"

namespace Game {

class ProjectileDataSo;

/// The half of a projectile that carries it, and returns it to the pool when its time or its range is used up.
class ProjectileMoveBehaviour : public Engine::Component {
public:
    Engine::Signal<> OnMovementTick;     ///< After each step of the movement.
    Engine::Signal<> OnMovementComplete; ///< A throw has landed.
    Engine::Signal<> OnLifeTimeComplete; ///< The time or the range ran out.
    ProjectileDataSo* Data = nullptr;

    /// The range, along the ground from where it is now; it may fly a tenth further.
    void SetMoveDistance(float distance);
    /// True from leaving the pool to going back.
    bool IsAlive() const { return _isAlive; }

protected:
    ProjectileMoveBehaviour() = default;
    float Speed() const;
    /// One frame's movement.
    virtual void Move() {}

private:
    void Spawned() override;
    void Despawned() override;
    void Update() override;

    float _lifeTimer = 0.0f;
    bool _isAlive = false;
    Engine::Vector3 _beginPos; ///< At height 0.
    float _maxDistance = 0.0f;
};

/// Flies straight ahead.
class DirectionalMoveProjectile final : public ProjectileMoveBehaviour {
private:
    void Move() override;
};

/// Weaves from side to side as it flies.
class SinMoveProjectile final : public ProjectileMoveBehaviour {
public:
    // Least and most; each flight draws its own.
    Engine::Vector2 AmplitudeRange; ///< Units sideways, and degrees, in one frame.
    Engine::Vector2 FrequencyRange; ///< Radians a second.

private:
    void Enabled() override;
    void Move() override;

    float _amplitude = 0.0f;
    float _frequency = 0.0f;
};

} // namespace Game
