/*
 * Turns the ticks of the move half into hits. Each tick checks the stretch flown since the last
 * one and reports what it finds through RegisterHit; the OnHit overrides decide what that does.
 * The ticks are connected from Enabled to Disabled, and the stored position is renewed at each
 * enabling, or the first ray would start where the previous flight ended.
 */
#include "game/battle/projectiles/RayHitProjectiles.h"

#include "engine/physics/Collider.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/gathering/IGatheringResource.h"
#include "game/battle/projectiles/ProjectileDataSo.h"
#include "game/battle/projectiles/ProjectileMoveBehaviour.h"

namespace Game {

using namespace Engine;

namespace {

/// Without it a step that ends right on a surface may miss, and the next one starts inside and cannot hit.
constexpr float RAY_OVERLAP = 0.001f;

} // namespace

void RayHitProjectile::Created() { _moveBehaviour = GetComponent<ProjectileMoveBehaviour>(); }

void RayHitProjectile::Enabled()
{
    _moveBehaviour->OnMovementTick.Connect(*this, &RayHitProjectile::CastStep);
    Reset();
}

void RayHitProjectile::Disabled()
{
    _moveBehaviour->OnMovementTick.Disconnect(*this);
    ProjectileHitBehaviour::Disabled();
}

void RayHitProjectile::Reset() { _previousPosition = GetTransform().Position(); }

void RayHitProjectile::CastStep()
{
    // From here _previousPosition is already the present position, so the step is new minus old:
    // moving from 2 to 5 along an axis gives 3.
    const Vector3 from = std::exchange(_previousPosition, GetTransform().Position());
    if (IsHit()) {
        return;
    }
    const Vector3 step = _previousPosition - from;
    // A fighter that walked into the shot, or swelled from a hit, holds the ray's origin, and no ray would find it.
    std::array<Ref<Collider>, 1> around;
    // Something other than a living fighter around the origin does not count here, and the ray is
    // cast as usual.
    if (Physics::OverlapSphere(from, RAY_OVERLAP, around, CollisionMask()) > 0 && FindTarget(around[0])) {
        RegisterHit({.Point = from, .Normal = -step.Normalized(), .Collider = around[0]});
    } else if (const auto hit = Physics::Raycast({from, step}, step.Length() + RAY_OVERLAP, CollisionMask())) {
        RegisterHit(*hit);
    }
}

void RaycastHitProjectile::NotifySpawnProjectile(const std::shared_ptr<ProjectileInfo>& info, IDodgeNotifier& notifier)
{
    BoxInfo& box = Require(dynamic_cast<BoxInfo*>(info.get()), "a box zone");
    const ProjectileDataSo& data = Require(Data, "Data");
    const float reach = data.Speed * data.LifeTime;
    box.HalfExtents = HalfExtents + Vector3::Forward() * reach;
    box.Center += GetTransform().Forward() * (reach / 2.0f);
    AnnounceZone(info, notifier);
}

void RaycastHitProjectile::OnHit(const RaycastHit& hit)
{
    const Ref<ActorHealth> target = FindTarget(hit.Collider);
    if (!target) {
        return;
    }
    const DamageRoll roll = GetDamage();
    // A dodged shot is not returned to the pool. It flies on, but IsHit stops CastStep from
    // looking further, and the move half ends it by time or range.
    if (TryDodge(*target)) {
        return;
    }
    DealHit(*target, roll);
    SpawnHitParticle(hit.Point, Quaternion::FromTo(Vector3::Up(), hit.Normal));
    ReturnToPool();
}

void LooterHitProjectile::OnHit(const RaycastHit& hit)
{
    // The first contact ends this shot whether or not it is a resource.
    if (const auto resource = hit.Collider ? hit.Collider->GetComponent<IGatheringResource>() : nullptr) {
        resource->OnHit(Damage, nullptr);
    }
    SpawnHitParticle(hit.Point, Quaternion::LookRotation(hit.Normal));
    ReturnToPool();
}

} // namespace Game
