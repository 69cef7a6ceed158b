#pragma once

#include "engine/tween/Tween.h"
#include "game/battle/projectiles/ProjectileMoveBehaviour.h"

namespace Game {

class ProjectileHitBehaviour;
class RadiusHitProjectile;

/// Flies in an arc to a landing point, which it marks on the ground, and hits there.
class TrajectoryMoveProjectile final : public ProjectileMoveBehaviour {
public:
    float JumpPower = 0.0f; ///< The arc's height.
    Engine::Ref<ProjectileHitBehaviour> HitBehaviour;
    Engine::Prefab Indicator;                                   ///< Optional; its root holds an IndicatorCore.
    Engine::Ref<Game::RadiusHitProjectile> RadiusHitProjectile; ///< Sizes the indicator.

    void Throw(Engine::Vector3 landPos);
    static float CalculateTimeToReachTarget(Engine::Vector3 startPosition, Engine::Vector3 targetPosition, float speed,
                                            float gravity);

private:
    void MarkLanding(Engine::Vector3 landPos, float duration);
    void FollowArc();
    void Land();

    Engine::Vector3 _lastPos;
    Engine::Tween _throwTween;
};

} // namespace Game
