/*
 * Carries a projectile from spawn to hit and works out what a hit does. Spawned clears the last
 * flight's state, then SetOwnerHealth ties the projectile to its shooter and may register a hit at
 * once. RegisterHit lets one hit a flight through to the subclass's OnHit, which uses FindTarget,
 * TryDodge, GetDamage and DealHit to settle it. DealHit also shows the number and reports a kill.
 * The owner's death sends the projectile back to the pool, and being disabled ends its announced
 * danger zone.
 */
#include "game/battle/projectiles/ProjectileHitBehaviour.h"

#include "engine/core/Random.h"
#include "engine/effects/FloatingNumber.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/kills/KillInfoCollector.h"
#include "game/battle/projectiles/ProjectileDataSo.h"
#include "game/battle/weapons/CriticHelper.h"
#include "game/battle/weapons/WeaponDataSoBase.h"
#include "game/battle/weapons/WeaponSpawner.h"
#include "game/progression/perks/MajorPerk.h"
#include "game/progression/stats/StatControllerCore.h"

namespace Game {

using namespace Engine;

namespace {

/// Divided by the weapon's shots a minute it is the chance in percent, so all weapons get as many in a minute.
constexpr float HEADSHOT_BUDGET = 250.0f;
constexpr float HEADSHOT_DAMAGE_FACTOR = 10.0f;
constexpr Vector3 DAMAGE_TEXT_OFFSET{0, 2, 0};
constexpr Vector3 CHEST_OFFSET{0, 1, 0};

// A chance of 0 never passes, as the lowest roll is 0 and the comparison is strict; one above 100
// always does.
bool RollPercent(float chance) { return chance > static_cast<float>(Random::Range(0, 100)); }

/// Null until the fighter has its first weapon, which its pet does not wait for.
const WeaponDataSoBase* WeaponOf(const ActorHealth& fighter)
{
    return fighter.WeaponSpawner ? fighter.WeaponSpawner->CurrentWeapon : nullptr;
}

} // namespace

void ProjectileHitBehaviour::Spawned()
{
    // The object is reused, so without this a projectile that hit in its last flight would ignore
    // every hit in the next.
    _isHit = false;
    Reset();
}

// A projectile lying in the pool must not be despawned again when its former owner dies.
void ProjectileHitBehaviour::Despawned() { ForgetOwnerDeath(); }

void ProjectileHitBehaviour::Disabled()
{
    // Emptied before the listeners run, so each zone is reported as ended once, and a projectile
    // that announced none reports nothing.
    if (const std::shared_ptr<ProjectileInfo> info = std::exchange(_info, nullptr)) {
        info->OnDestroyed.Invoke(*info);
    }
}

void ProjectileHitBehaviour::SetOwnerHealth(Ref<ActorHealth> owner)
{
    // OwnerHealth survives the return to the pool, so any connection to the previous owner is
    // dropped before it is replaced.
    ForgetOwnerDeath();
    OwnerHealth = owner;
    owner->OnDeath.Connect(*this, &ProjectileHitBehaviour::ReturnToPool);
    // Holds the stat and not its value, so a modifier gained during the flight counts when
    // GetDamage reads it.
    OwnerDamageStat = owner->StatsController->CurrentStats->Damage;
    // Comes last, since a hit found here needs the owner and the damage stat in place.
    if (CheckHitOnSpawn) {
        CheckSpawnHit();
    }
}

void ProjectileHitBehaviour::ForgetOwnerDeath()
{
    if (OwnerHealth) {
        OwnerHealth->OnDeath.Disconnect(*this);
    }
}

void ProjectileHitBehaviour::CheckSpawnHit()
{
    // The ray runs from the owner's chest to the projectile and finds what the muzzle has already
    // reached past, such as a fighter standing very close.
    const Vector3 origin = OwnerHealth->GetTransform().Position() + CHEST_OFFSET;
    const Vector3 way = GetTransform().Position() - origin;
    for (const RaycastHit& hit : Physics::RaycastAll({origin, way}, way.Length(), CollisionMask())) {
        // The projectile's own collider lies at the end of the ray and must not count as a hit.
        if (&hit.Collider->GetObject() != &GetObject()) {
            RegisterHit(hit);
            return;
        }
    }
}

void ProjectileHitBehaviour::RegisterHit(const RaycastHit& hit)
{
    // The exchange returns the old value, so the first call passes and later ones do nothing until
    // Spawned.
    if (!std::exchange(_isHit, true)) {
        OnHit(hit);
    }
}

LayerMask ProjectileHitBehaviour::CollisionMask() const { return Require(Data, "Data").CollisionMask; }

void ProjectileHitBehaviour::AnnounceZone(const std::shared_ptr<ProjectileInfo>& info, IDodgeNotifier& notifier)
{
    // Kept so that Disabled can tell the listeners when the zone is over.
    _info = info;
    notifier.NotifyActors(info);
}

Ref<ActorHealth> ProjectileHitBehaviour::FindTarget(Ref<Collider> collider) const
{
    const Ref<ActorHealth> target = collider ? collider->GetComponent<ActorHealth>() : nullptr;
    // The owner and the dead are no targets, so a shot neither hurts its shooter nor kills anyone
    // twice.
    return target && target != OwnerHealth && !target->IsDead() ? target : nullptr;
}

DamageRoll ProjectileHitBehaviour::GetDamage() const
{
    const float damage = Require(OwnerDamageStat.get(), "OwnerDamageStat").Value() * DamageMultiplier;
    // Rolled before the critical hit, so a headshot is never also a crit. A stat of 20 with a
    // multiplier of 0.5 gives 10, and 100 as a headshot.
    if (RollHeadshot()) {
        return {.Damage = static_cast<float>(RoundToInt(damage * HEADSHOT_DAMAGE_FACTOR)), .IsHeadshot = true};
    }
    const StatHolder& stats = *OwnerHealth->StatsController->CurrentStats;
    if (CriticHelper::IsCrit(stats)) {
        return {.Damage = CriticHelper::GetCritDamage(stats, damage), .IsCrit = true};
    }
    return {.Damage = damage};
}

bool ProjectileHitBehaviour::RollHeadshot() const
{
    const WeaponDataSoBase* weapon = WeaponOf(*OwnerHealth);
    // The null check has to come first, as the last term reads the weapon. At 100 shots a minute
    // the chance is 250 / 100 = 2.5 percent, at 50 it is 5.
    return weapon != nullptr && OwnerHealth->IsPlayer() && MajorPerk::IsOn(MajorPerk::HEADSHOT) &&
           RollPercent(HEADSHOT_BUDGET / static_cast<float>(weapon->FirePerMinute));
}

bool ProjectileHitBehaviour::TryDodge(const ActorHealth& target)
{
    // Bots never dodge this way, and the dice are rolled only when the perk is on.
    const bool isDodged = target.IsPlayer() && MajorPerk::IsOn(MajorPerk::LUCKY_ARMOR) &&
                          RollPercent(ActorHealth::LUCKY_ARMOR_DODGE_CHANCE);
    if (isDodged) {
        target.SpawnDodgeText();
    }
    return isDodged;
}

void ProjectileHitBehaviour::DealHit(ActorHealth& target, const DamageRoll& roll)
{
    target.TakeDamage(roll.Damage, OwnerHealth);
    TrySpawnDamageText(target.GetTransform().Position() + DAMAGE_TEXT_OFFSET, roll, target);
    // The target must have been alive before, as FindTarget ensures, or a further hit would report
    // the same kill again.
    if (target.IsDead()) {
        NotifyKillInfo(target);
    }
}

void ProjectileHitBehaviour::TrySpawnDamageText(Vector3 position, const DamageRoll& roll,
                                                const ActorHealth& target) const
{
    // Fights between bots show no numbers.
    if (!ShowDamageText || !(OwnerHealth->IsPlayer() || target.IsPlayer())) {
        return;
    }
    // The headshot prefab is given no amount, and the hurt colour below does not apply to it.
    if (roll.IsHeadshot) {
        FloatingNumber::Spawn(HeadshotNumberPrefab, position);
        return;
    }
    auto& number = FloatingNumber::Spawn(roll.IsCrit ? CritNumberPrefab : DamageNumberPrefab, position, roll.Damage);
    if (PlayerHurtColor && target.IsPlayer()) {
        number.SetColor(*PlayerHurtColor);
    }
}

void ProjectileHitBehaviour::NotifyKillInfo(ActorHealth& victim) const
{
    // Looked up at the moment of the kill, so it is the weapon held then and not necessarily the
    // one held at launch. Without a weapon the kill is reported with no equipment.
    const WeaponDataSoBase* weapon = WeaponOf(*OwnerHealth);
    KillInfoCollector::CollectKillInfo(*OwnerHealth, victim, weapon != nullptr ? weapon->EquipmentData : nullptr);
}

void ProjectileHitBehaviour::SpawnHitParticle(Vector3 position, const Quaternion& rotation) const
{
    if (HitParticle) {
        Pool::Spawn(HitParticle, position, rotation);
    }
}

void ProjectileHitBehaviour::ReturnToPool() { Pool::Despawn(GetObject()); }

} // namespace Game
