#pragma once

#include "game/battle/projectiles/ProjectileHitBehaviour.h"

namespace Game {

class ProjectileMoveBehaviour;

/// A hit half that casts a ray along each step of the flight, so that nothing is too thin to be hit.
class RayHitProjectile : public ProjectileHitBehaviour {
public:
    Engine::Vector3 HalfExtents; ///< Of the zone, to which the length of the flight is added.

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Reset() override;
    void CastStep();

    Engine::Vector3 _previousPosition;
    Engine::Ref<ProjectileMoveBehaviour> _moveBehaviour;
};

/// Hurts the first thing it meets if that is a fighter; otherwise it flies on, spent. Its zone is a BoxInfo.
class RaycastHitProjectile final : public RayHitProjectile {
public:
    void NotifySpawnProjectile(const std::shared_ptr<ProjectileInfo>& info, IDodgeNotifier& notifier) override;

private:
    void OnHit(const Engine::RaycastHit& hit) override;
};

/// A pet's shot at a resource. It is no danger to anyone, so it has no zone.
class LooterHitProjectile final : public RayHitProjectile {
public:
    float Damage = 50.0f;

    void NotifySpawnProjectile(const std::shared_ptr<ProjectileInfo>& /*info*/, IDodgeNotifier& /*notifier*/) override
    {
    }

private:
    void OnHit(const Engine::RaycastHit& hit) override;
};

} // namespace Game
