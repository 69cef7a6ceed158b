#pragma once

#include "game/battle/projectiles/ProjectileHitBehaviour.h"

namespace Game {

/// Bursts where it lands, and hurts every fighter near enough. Its zone is a SphereInfo.
class RadiusHitProjectile final : public ProjectileHitBehaviour {
public:
    float HitRadius = 0.0f;

    void NotifySpawnProjectile(const std::shared_ptr<ProjectileInfo>& info, IDodgeNotifier& notifier) override;

private:
    void OnHit(const Engine::RaycastHit& hit) override;
    void Reset() override { _healthsHit.clear(); }

    std::vector<Engine::Ref<ActorHealth>> _healthsHit;
};

/// Passes through fighters with the trigger on its object, and hurts each once. Its zone is a BoxInfo.
class TriggerHitProjectile final : public ProjectileHitBehaviour {
public:
    Engine::Vector3 HalfExtents; ///< Of the zone; its depth is fixed.

    void NotifySpawnProjectile(const std::shared_ptr<ProjectileInfo>& info, IDodgeNotifier& notifier) override;
    void TriggerEntered(Engine::Collider& other) override;

private:
    void OnHit(const Engine::RaycastHit& /*hit*/) override {}
    void Reset() override { _damagedHealths.clear(); }

    std::vector<Engine::Ref<ActorHealth>> _damagedHealths;
};

} // namespace Game
