/*
 * Takes a projectile from the pool and hands its move half the range, then its hit half the owner.
 * Both halves are looked up in Created, so Launch can use them straight away.
 */
#include "game/battle/projectiles/ProjectileObjectBase.h"

#include "engine/scene/Pool.h"
#include "game/battle/projectiles/ProjectileDataSo.h"
#include "game/battle/projectiles/ProjectileHitBehaviour.h"
#include "game/battle/projectiles/ProjectileMoveBehaviour.h"

namespace Game {

using namespace Engine;

Ref<ProjectileObjectBase> ProjectileObjectBase::Launch(const ProjectileDataSo& data, Vector3 position,
                                                       const Quaternion& rotation, float range, Ref<ActorHealth> owner)
{
    const auto projectile = Pool::Spawn(data.Prefab, position, rotation).GetComponent<ProjectileObjectBase>();
    projectile->MoveBehaviour->SetMoveDistance(range);
    projectile->HitBehaviour->SetOwnerHealth(owner);
    // Setting the owner may already have caused a hit and sent the object back.
    return projectile->MoveBehaviour->IsAlive() ? projectile : nullptr;
}

void ProjectileObjectBase::Created()
{
    MoveBehaviour = GetComponent<ProjectileMoveBehaviour>();
    HitBehaviour = GetComponent<ProjectileHitBehaviour>();
}

} // namespace Game
