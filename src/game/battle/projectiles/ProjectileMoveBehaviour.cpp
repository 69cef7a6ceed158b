#include "game/battle/projectiles/ProjectileMoveBehaviour.h"

#include "engine/core/Random.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"
#include "game/battle/projectiles/ProjectileDataSo.h"

namespace Game {

using namespace Engine;

namespace {

/// So that a shot still reaches an enemy who only touches the edge of the range.
constexpr float RANGE_TOLERANCE = 1.1f;

} // namespace

void ProjectileMoveBehaviour::SetMoveDistance(float distance)
{
    _maxDistance = distance;
    _beginPos = GetTransform().Position().Flat();
}

float ProjectileMoveBehaviour::Speed() const { return Require(Data, "Data").Speed; }

void ProjectileMoveBehaviour::Spawned()
{
    _isAlive = true;
    _lifeTimer = 0.0f;
}

void ProjectileMoveBehaviour::Despawned() { _isAlive = false; }

void ProjectileMoveBehaviour::Update()
{
    Move();
    // The move may have ended in a hit.
    if (!_isAlive) {
        return;
    }
    _lifeTimer += Time::Delta();
    const float distance = Distance(_beginPos, GetTransform().Position().Flat());
    if (_lifeTimer >= Require(Data, "Data").LifeTime || distance > _maxDistance * RANGE_TOLERANCE) {
        OnLifeTimeComplete.Invoke();
        Pool::Despawn(GetObject());
    }
}

void DirectionalMoveProjectile::Move()
{
    Transform& transform = GetTransform();
    transform.Translate(transform.Forward() * (Speed() * Time::Delta()));
    OnMovementTick.Invoke();
}

void SinMoveProjectile::Enabled()
{
    _amplitude = Random::Range(AmplitudeRange.X, AmplitudeRange.Y);
    _frequency = Random::Range(FrequencyRange.X, FrequencyRange.Y);
}

void SinMoveProjectile::Move()
{
    // The sway is so much a frame, however short: it would go on while the game is paused.
    if (Time::Delta() == 0.0f) {
        return;
    }
    Transform& transform = GetTransform();
    const float sway = _amplitude * std::sin(_frequency * Time::Now());
    transform.Translate(transform.Forward() * (Speed() * Time::Delta()) + transform.Right() * sway);
    transform.Rotate({0, sway, 0});
    OnMovementTick.Invoke();
}

} // namespace Game
