/*
 * Carries a projectile along a tweened arc, leaving the per-frame Move empty. Throw works out the
 * duration, marks the landing point for that long and starts the jump; its updates turn the object
 * along its path, and its end registers the hit. The inherited time and range checks still run
 * meanwhile, so either can end the flight before it lands.
 */
#include "game/battle/projectiles/TrajectoryMoveProjectile.h"

#include "engine/scene/Pool.h"
#include "game/battle/indicators/Indicators.h"
#include "game/battle/projectiles/AreaHitProjectiles.h"

namespace Game {

using namespace Engine;

namespace {

/// Stands in for the difference in height when there is none.
constexpr float LEVEL_THROW_HEIGHT = 0.0001f;
constexpr Vector3 INDICATOR_OFFSET{0, 0.2f, 0};
constexpr float FACING_DOWN_PITCH = 90.0f;

} // namespace

// Gravity is passed as a positive number, and neither it nor the speed may be zero. A rise of 5,
// gravity 10, distance 50 and speed 10 give sqrt(1) + sqrt(1), so 2 seconds.
float TrajectoryMoveProjectile::CalculateTimeToReachTarget(Vector3 startPosition, Vector3 targetPosition, float speed,
                                                           float gravity)
{
    const float rise = targetPosition.Y - startPosition.Y;
    const float height = rise == 0.0f ? LEVEL_THROW_HEIGHT : std::abs(rise);
    const float distance = Distance(startPosition, targetPosition);
    return std::sqrt(2.0f * height / gravity) + std::sqrt(2.0f * distance / (speed * speed));
}

void TrajectoryMoveProjectile::Throw(Vector3 landPos)
{
    // A second throw must not leave two tweens pulling at one transform.
    _throwTween.Kill();
    _lastPos = GetTransform().Position();
    const float duration = CalculateTimeToReachTarget(_lastPos, landPos, Speed(), -Physics::GRAVITY.Y);
    MarkLanding(landPos, duration);
    _throwTween = Tweens::Jump(GetTransform(), landPos, JumpPower, 1, duration);
    _throwTween.OnUpdate([this] { FollowArc(); }).OnComplete([this] { Land(); });
}

void TrajectoryMoveProjectile::MarkLanding(Vector3 landPos, float duration)
{
    if (!Indicator) {
        return;
    }
    const float width = RadiusHitProjectile ? 2.0f * RadiusHitProjectile->HitRadius : 0.0f;
    SceneObject& mark = Pool::Spawn(Indicator, landPos + INDICATOR_OFFSET, Quaternion::Euler(FACING_DOWN_PITCH, 0, 0));
    mark.GetComponent<IndicatorCore>()->Initialize(duration, width, GetObject());
}

void TrajectoryMoveProjectile::FollowArc()
{
    const Vector3 position = GetTransform().Position();
    // Without movement there is no direction to look along, so the old rotation stays.
    if (position != _lastPos) {
        GetTransform().SetRotation(Quaternion::LookRotation(position - _lastPos));
        _lastPos = position;
    }
    OnMovementTick.Invoke();
}

void TrajectoryMoveProjectile::Land()
{
    RaycastHit landing;
    // Only the point is filled in, as a landing has no collider to name.
    landing.Point = _lastPos;
    HitBehaviour->RegisterHit(landing);
    OnMovementComplete.Invoke();
}

} // namespace Game
