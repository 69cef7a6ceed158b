/*
 * Lets pets shoot, either at the enemy its owner's detector reports or at a nearby resource. Each
 * Update ticks the inherited cooldown, which may call Execute, and then turns the pet towards its
 * target. While there is a target the follow component's own turning is switched off, and it is
 * switched on again when the target is gone.
 */
#include "game/battle/pets/PetShootingSkills.h"

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/gathering/IGatheringResource.h"
#include "game/battle/pets/PetFollowCharacter.h"
#include "game/battle/projectiles/ProjectileDataSo.h"
#include "game/battle/projectiles/ProjectileHitBehaviour.h"
#include "game/battle/projectiles/ProjectileObjectBase.h"
#include "torvelin/debug/EditorDebug.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float AIM_HEIGHT = 1.5f; ///< Above the target's feet.
constexpr float AIM_SPEED = 8.0f;

Quaternion RotationTowards(const Transform& from, const Transform& target)
{
    return Quaternion::LookRotation(target.Position() + Vector3::Up() * AIM_HEIGHT - from.Position());
}

/// Without a target the pet is left to turn with its owner.
void Aim(Transform& pet, PetFollowCharacter& follow, const Transform* target)
{
    // Both components set the pet's rotation, so one has to yield.
    follow.CanRotate = target == nullptr;
    if (target != nullptr) {
        pet.SetRotation(Slerp(pet.Rotation(), RotationTowards(pet, *target), Time::Delta() * AIM_SPEED));
    }
}

} // namespace

void PetAttackSkill::Created()
{
    // The search starts at the parent and goes down, and takes in a detector that is still
    // inactive.
    _detector = Require(GetObject().Parent(), "pet's owner").GetComponentInChildren<EnemyDetector>(Inactive::Include);
    _ownerHealth = GetComponentInParent<ActorHealth>();
}

void PetAttackSkill::Update()
{
    // This override replaces the base's Update, so the cooldown stands still unless it is ticked
    // here.
    TickTimer();
    if (!_detector) {
        Torvelin::EditorDebug::Log("Detector is null");
        return;
    }
    Aim(GetTransform(), *FollowCharacter, Target());
}

Transform* PetAttackSkill::Target() const
{
    // Null covers both a missing detector and no enemy, so Execute may use the detector once it
    // has a target.
    return _detector && _detector->ClosestEnemy ? &_detector->ClosestEnemy->GetTransform() : nullptr;
}

bool PetAttackSkill::Execute()
{
    const Transform* target = Target();
    if (target == nullptr) {
        return false;
    }
    // The list must not be empty: at() throws before the modulo below could divide by zero.
    const Transform& firePoint = *FirePoints.at(_firePointIndex);
    // Aimed afresh from the fire point, so the shot does not wait for the pet's eased turn to
    // finish.
    const Quaternion rotation = RotationTowards(firePoint, *target);
    const Ref<ProjectileObjectBase> projectile = ProjectileObjectBase::Launch(
        Require(ProjectileData, "ProjectileData"), firePoint.Position(), rotation, _detector->GetRange(), _ownerHealth);
    // Without a projectile there is no zone to announce, yet the attempt still counts as done.
    if (projectile) {
        projectile->HitBehaviour->NotifySpawnProjectile(BoxInfo::At(firePoint.Position(), rotation), *this);
    }
    // Three points are used as 0, 1, 2, 0.
    _firePointIndex = (_firePointIndex + 1) % FirePoints.size();
    return true;
}

void PetAttackSkill::NotifyActors(const std::shared_ptr<ProjectileInfo>& info) { _detector->WarnEnemies(info); }

void PetLootSkill::Created() { _ownerHealth = GetComponentInParent<ActorHealth>(); }

void PetLootSkill::Update()
{
    TickTimer();
    Aim(GetTransform(), *FollowCharacter, _currentTarget.Get());
}

bool PetLootSkill::Execute()
{
    // Kept between attempts for Update to aim at; finding nothing clears it and gives the turning
    // back to the follow component.
    _currentTarget = FindClosestResource();
    if (!_currentTarget) {
        return false;
    }
    // The search radius goes in where the attack skill passes its detector's range.
    ProjectileObjectBase::Launch(Require(ProjectileData, "ProjectileData"), FirePoint->Position(),
                                 RotationTowards(*FirePoint, *_currentTarget), Radius, _ownerHealth);
    return true;
}

Ref<Transform> PetLootSkill::FindClosestResource()
{
    const Vector3 position = GetTransform().Position();
    // Entries past the count may be left over from an earlier search, so the loop stops there.
    const int count = Physics::OverlapSphere(position, Radius, _collidersBuffer, DetectionLayerMask);
    Ref<Transform> closest;
    float closestDistance = INFINITE;
    for (const Ref<Collider>& collider : std::span(_collidersBuffer).first(count)) {
        const Ref<IGatheringResource> resource = collider->GetComponent<IGatheringResource>();
        // Colliders that are no resource count as infinitely far and never win. Distances of 4,
        // infinite and 2.5 pick the third.
        const float distance = resource ? Distance(position, resource->_transform().Position()) : INFINITE;
        if (distance < closestDistance) {
            closest = resource->_transform();
            closestDistance = distance;
        }
    }
    return closest;
}

} // namespace Game
