/*
 * Takes a held weapon from the permission to shoot to the launched projectile. Each frame it tells
 * its timer whether firing is allowed; the timer's signal starts the fighter's shoot clip, and the
 * clip's callback plays the sound and lets the subclass release its projectiles. Init has to
 * supply the detector, movement and animator first, because until then a signal from the timer
 * leads to no shot.
 */
#include "game/battle/weapons/WeaponObjectBase.h"

#include "game/battle/actors/ActorHealth.h"
#include "game/battle/animation/LocomotionAnimations.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/movement/IMovableActor.h"
#include "game/battle/projectiles/ProjectileHitBehaviour.h"
#include "game/battle/projectiles/ProjectileObjectBase.h"
#include "game/battle/projectiles/TrajectoryMoveProjectile.h"
#include "game/battle/weapons/FireProcess.h"
#include "game/battle/weapons/WeaponDataSoBase.h"
#include "game/progression/stats/StatControllerCore.h"
#include "torvelin/audio/SfxPlayer.h"

namespace Game {

using namespace Engine;

void WeaponObjectBase::Init(WeaponDataSoBase& data, Ref<EnemyDetector> detector, Ref<IMovableActor> movement,
                            Ref<LocomotionAnimations> animatorController, Ref<StatControllerCore> statControllerCore)
{
    Data = &data;
    Detector = detector;
    Movement = movement;
    AnimatorController = animatorController;
    _statControllerCore = statControllerCore;
    // Needs the data and the stats assigned above.
    UpdateFireRate();
    TryActiveFire();
}

void WeaponObjectBase::NotifyActors(const std::shared_ptr<ProjectileInfo>& info) { Detector->WarnEnemies(info); }

void WeaponObjectBase::Enabled()
{
    ProcessController->TriggerFire.Connect(*this, &WeaponObjectBase::Fire);
    UpdateFireRate();
}

void WeaponObjectBase::Disabled()
{
    // Besides dropping the signal, this leaves the timer barred, so after enabling again no shot
    // comes until TryActiveFire allows it.
    ProcessController->SetCanShoot(false);
    ProcessController->TriggerFire.Disconnect(*this);
}

void WeaponObjectBase::Update() { TryActiveFire(); }

void WeaponObjectBase::UpdateFireRate()
{
    // Enabled can run before Init, when there are no stats yet; the timer then keeps its rate.
    // With stats, an attack speed of 1.5 and 60 shots per minute give 90.
    if (_statControllerCore) {
        const float attackSpeed = _statControllerCore->CurrentStats->AttackSpeed->Value();
        ProcessController->SetFireRate(attackSpeed * static_cast<float>(Data->FirePerMinute));
    }
}

void WeaponObjectBase::TryActiveFire()
{
    if (!Detector || !Movement || !AnimatorController) {
        return;
    }
    const Ref<ActorHealth> enemy = Detector->ClosestEnemy;
    const bool isAllowed = enemy && !Movement->IsMoving();
    // Only a detector that belongs to the player marks its enemy, so the targets of bots stay
    // unmarked.
    if (enemy && Detector->BelongsToPlayer) {
        enemy->SetTargeted(true, isAllowed);
    }
    ProcessController->SetCanShoot(isAllowed);
}

void WeaponObjectBase::Fire()
{
    if (!AnimatorController) {
        return;
    }
    // An evolution may replace this weapon before the clip gets to the shot.
    AnimatorController->TriggerShoot([weapon = Ref(*this)] {
        if (weapon) {
            weapon->FireConfirmed();
        }
    });
}

void WeaponObjectBase::FireConfirmed()
{
    if (FireSfxPlayer) {
        FireSfxPlayer->Play();
    }
    // The clip may reach the shot when the weapon's object is inactive. The sound has played by
    // then, but nothing is launched.
    if (GetObject().IsActiveInHierarchy()) {
        SpawnProjectile();
    }
}

Vector3 WeaponObjectBase::TargetPosition() const
{
    const Ref<ActorHealth> enemy = Detector->ClosestEnemy;
    // The enemy may be gone between the start of the clip and the shot, which then goes to the
    // last known place.
    return enemy ? enemy->GetTransform().Position() : Detector->GetLastDetectedPosition();
}

Quaternion WeaponObjectBase::LevelAim() const
{
    return Quaternion::LookRotation((TargetPosition() - FirePoint->Position()).Flat());
}

Ref<ProjectileObjectBase> WeaponObjectBase::Launch(Vector3 position, const Quaternion& rotation) const
{
    // The shooter is looked up among the parents, so the weapon must hang below its fighter in the
    // scene.
    return ProjectileObjectBase::Launch(Require(Data->ProjectileData, "ProjectileData"), position, rotation,
                                        Detector->GetRange(), GetComponentInParent<ActorHealth>());
}

void WeaponObjectBase::Shoot(Vector3 position, const Quaternion& rotation)
{
    if (const Ref<ProjectileObjectBase> projectile = Launch(position, rotation)) {
        projectile->HitBehaviour->NotifySpawnProjectile(BoxInfo::At(position, rotation), *this);
    }
}

void WeaponObjectBase::Throw(const Quaternion& rotation, Vector3 landing)
{
    if (const Ref<ProjectileObjectBase> projectile = Launch(FirePoint->Position(), rotation)) {
        projectile->MoveBehaviour.As<TrajectoryMoveProjectile>()->Throw(landing);
        // The sphere lies where the projectile comes down, whereas Shoot announces a box at the
        // start of the flight.
        projectile->HitBehaviour->NotifySpawnProjectile(SphereInfo::At(landing), *this);
    }
}

} // namespace Game
