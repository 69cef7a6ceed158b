/*
 * Deals damage to several fighters with one projectile, in a burst at the point of impact or by
 * passing through them. Both kinds fill in the size of the danger zone and announce it at launch.
 * Each keeps a list of fighters already hurt, which Reset empties when the pooled projectile is
 * used again.
 */
#include "game/battle/projectiles/AreaHitProjectiles.h"

#include "engine/physics/Collider.h"
#include "game/battle/actors/ActorHealth.h"

#include <algorithm>

namespace Game {

using namespace Engine;

namespace {

// A trigger projectile's zone.
constexpr float ZONE_HALF_DEPTH = 3.0f;
// With the half depth of 3, the zone runs from 1.5 units behind the projectile to 4.5 ahead of it.
constexpr float ZONE_LEAD = 1.5f;

bool IsListed(const std::vector<Ref<ActorHealth>>& healths, Ref<ActorHealth> health)
{
    return std::ranges::find(healths, health) != healths.end();
}

} // namespace

void RadiusHitProjectile::NotifySpawnProjectile(const std::shared_ptr<ProjectileInfo>& info, IDodgeNotifier& notifier)
{
    Require(dynamic_cast<SphereInfo*>(info.get()), "a sphere zone").Radius = HitRadius;
    AnnounceZone(info, notifier);
}

void RadiusHitProjectile::OnHit(const RaycastHit& hit)
{
    for (const Ref<Collider>& collider : Physics::OverlapSphere(hit.Point, HitRadius, CollisionMask())) {
        const Ref<ActorHealth> target = FindTarget(collider);
        if (!target || IsListed(_healthsHit, target)) {
            continue;
        }
        // Listed before the dodge roll, so a fighter with several colliders rolls once and a dodge
        // holds for the whole burst.
        _healthsHit.push_back(target);
        if (!TryDodge(*target)) {
            DealHit(*target, GetDamage());
        }
    }
    // A zero normal gives no direction to look in, so the projectile's own heading stands in.
    const Vector3 facing = hit.Normal == Vector3::Zero() ? GetTransform().Forward() : hit.Normal;
    SpawnHitParticle(hit.Point, Quaternion::LookRotation(facing));
    ReturnToPool();
}

void TriggerHitProjectile::NotifySpawnProjectile(const std::shared_ptr<ProjectileInfo>& info, IDodgeNotifier& notifier)
{
    BoxInfo& box = Require(dynamic_cast<BoxInfo*>(info.get()), "a box zone");
    HalfExtents.Z = ZONE_HALF_DEPTH;
    box.HalfExtents = HalfExtents;
    box.Center = GetTransform().Position() + GetTransform().Forward() * ZONE_LEAD;
    AnnounceZone(info, notifier);
}

void TriggerHitProjectile::TriggerEntered(Collider& other)
{
    if (!CollisionMask().Has(other.GetObject().Layer)) {
        return;
    }
    const Ref<ActorHealth> target = FindTarget(other);
    // TryDodge comes last because it rolls and shows a text. A fighter that dodges is not listed,
    // so entering again rolls again.
    if (!target || IsListed(_damagedHealths, target) || TryDodge(*target)) {
        return;
    }
    DealHit(*target, GetDamage());
    _damagedHealths.push_back(target);
    const Vector3 position = GetTransform().Position();
    SpawnHitParticle(position, Quaternion::LookRotation(position - target->GetTransform().Position()));
}

} // namespace Game
