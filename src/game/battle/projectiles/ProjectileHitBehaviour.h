#pragma once

#include "engine/core/Color.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "game/battle/dodging/ProjectileInfo.h"

namespace Game {

class ActorHealth;
class ProjectileDataSo;
class Stat;

/// What one hit on one fighter is worth.
struct DamageRoll {
    float Damage = 0.0f;
    bool IsCrit = false;
    bool IsHeadshot = false;
};

/// The half of a projectile that decides what it hits and what that does.
class ProjectileHitBehaviour : public Engine::Component {
public:
    float DamageMultiplier = 1.0f; ///< Of the owner's damage stat.
    ProjectileDataSo* Data = nullptr;
    bool CheckHitOnSpawn = false; ///< Also hits what stands between the owner and the muzzle.
    bool ShowDamageText = true;
    // Floating numbers. The headshot's shows only its own text.
    Engine::Prefab DamageNumberPrefab;
    Engine::Prefab CritNumberPrefab;
    Engine::Prefab HeadshotNumberPrefab;
    std::optional<Engine::Color> PlayerHurtColor; ///< In place of a number's own colour when the player is hit.
    Engine::Prefab HitParticle;                   ///< Optional; it must return itself to the pool.
    Engine::Ref<ActorHealth> OwnerHealth;
    std::shared_ptr<Stat> OwnerDamageStat;

    /// The projectile vanishes when its owner dies. With CheckHitOnSpawn it may be back in the pool on return.
    void SetOwnerHealth(Engine::Ref<ActorHealth> owner);
    /// Gives the zone this projectile's size and hands it to `notifier`. The zone ends with the flight.
    virtual void NotifySpawnProjectile(const std::shared_ptr<ProjectileInfo>& info, IDodgeNotifier& notifier) = 0;
    /// Only the first of a flight counts.
    void RegisterHit(const Engine::RaycastHit& hit);
    bool IsHit() const { return _isHit; }
    /// Rolls afresh at every call.
    DamageRoll GetDamage() const;

protected:
    virtual void OnHit(const Engine::RaycastHit& hit) = 0;
    /// Forgets the previous flight.
    virtual void Reset() = 0;
    void Disabled() override;

    Engine::LayerMask CollisionMask() const;
    void AnnounceZone(const std::shared_ptr<ProjectileInfo>& info, IDodgeNotifier& notifier);
    /// The living fighter, other than the owner, that `collider` belongs to; empty when there is none.
    Engine::Ref<ActorHealth> FindTarget(Engine::Ref<Engine::Collider> collider) const;
    /// Rolls the target's lucky armor, and shows the dodge when it holds.
    static bool TryDodge(const ActorHealth& target);
    void DealHit(ActorHealth& target, const DamageRoll& roll);
    void SpawnHitParticle(Engine::Vector3 position, const Engine::Quaternion& rotation) const;
    void ReturnToPool();

private:
    void Spawned() override;
    void Despawned() override;
    void ForgetOwnerDeath();
    void CheckSpawnHit();
    bool RollHeadshot() const;
    void TrySpawnDamageText(Engine::Vector3 position, const DamageRoll& roll, const ActorHealth& target) const;
    void NotifyKillInfo(ActorHealth& victim) const;

    bool _isHit = false;
    std::shared_ptr<ProjectileInfo> _info;
};

} // namespace Game
