/*
 * Lists the enemies inside a trigger capsule whose radius follows the current weapon, and picks
 * the closest. Enemies are added as they enter and removed as they leave or die, and each such
 * change picks the closest again and then sends the signal. Distances also change without those
 * events, so Update repeats the choice at intervals, after dropping entries that are dead or gone.
 */
#include "game/battle/detection/EnemyDetector.h"

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/dodging/DodgeController.h"
#include "game/battle/weapons/WeaponDataSoBase.h"
#include "game/battle/weapons/WeaponSpawner.h"

#include <algorithm>

namespace Game {

using namespace Engine;

float EnemyDetector::GetRange() const { return _collider->Radius(); }

void EnemyDetector::WarnEnemies(const std::shared_ptr<ProjectileInfo>& info) const
{
    for (const Ref<ActorHealth>& enemy : EnemiesInRange) {
        if (enemy && enemy->DodgeController) {
            enemy->DodgeController->NotifyProjectile(info);
        }
    }
}

void EnemyDetector::Created()
{
    _collider = GetComponent<CapsuleCollider>();
    _myHealth = GetComponentInParent<Torvelin::HealthCore>();
}

void EnemyDetector::Enabled()
{
    if (WeaponSpawner) {
        WeaponSpawner->OnWeaponChanged.Connect(*this, &EnemyDetector::UpdateRange);
    }
}

// Takes up a weapon that was chosen before the signal was connected, which would otherwise not set
// the radius until the next change.
void EnemyDetector::Started() { UpdateRange(); }

void EnemyDetector::Disabled()
{
    if (WeaponSpawner) {
        WeaponSpawner->OnWeaponChanged.Disconnect(*this);
    }
    for (const Ref<ActorHealth>& enemy : EnemiesInRange) {
        if (enemy) {
            enemy->OnDeath.Disconnect(*this);
        }
    }
}

void EnemyDetector::Update()
{
    // Runs on frame numbers that divide by 10, such as 20 and 30. Entering, leaving and dying do
    // not wait for it.
    if (Time::FrameCount() % CHECK_FRAME_RATE != 0) {
        return;
    }
    // Goes from the last to the first because Unlist erases the entry: the ones still to be
    // visited keep their indices. An empty list is skipped.
    for (std::size_t i = EnemiesInRange.size(); i-- > 0;) {
        if (!EnemiesInRange[i] || EnemiesInRange[i]->IsDead()) {
            Unlist(i);
        }
    }
    UpdateClosestEnemy();
}

void EnemyDetector::UpdateRange()
{
    // Without a weapon the radius stays as it was.
    if (WeaponSpawner && WeaponSpawner->CurrentWeapon != nullptr) {
        _collider->SetRadius(WeaponSpawner->CurrentWeapon->AttackRadius);
    }
}

void EnemyDetector::TriggerEntered(Collider& other)
{
    if (const Ref<ActorHealth> enemy = EnemyOf(other)) {
        TryToAddEnemy(*enemy);
    }
}

void EnemyDetector::TriggerExited(Collider& other)
{
    if (const Ref<ActorHealth> enemy = EnemyOf(other)) {
        RemoveEnemy(*enemy);
    }
}

Ref<ActorHealth> EnemyDetector::EnemyOf(const Collider& collider) const
{
    if (!EnemyLayerMask.Has(collider.GetObject().Layer)) {
        return {};
    }
    const Ref<ActorHealth> health = collider.GetComponent<ActorHealth>();
    // The fighter's own health is left out, since its layer may be in the mask too.
    return health != _myHealth ? health : nullptr;
}

void EnemyDetector::TryToAddEnemy(ActorHealth& enemy)
{
    // An index below the size means the enemy is already listed. Adding it again would leave a
    // second entry and a second connection to its death.
    if (enemy.IsDead() || IndexOf(enemy) < EnemiesInRange.size()) {
        return;
    }
    SetRings(enemy, true);
    EnemiesInRange.emplace_back(enemy);
    enemy.OnDeath.Connect(*this, &EnemyDetector::RemoveEnemy);
    UpdateClosestEnemy();
    OnDetectionResultChanged.Invoke();
}

void EnemyDetector::RemoveEnemy(Torvelin::HealthCore& health)
{
    const std::size_t index = IndexOf(health);
    // Leaving the trigger and dying both lead here, so the enemy may already be gone from the
    // list. The second call then changes nothing and sends no signal.
    if (index == EnemiesInRange.size()) {
        return;
    }
    SetRings(*EnemiesInRange[index], false);
    Unlist(index);
    UpdateClosestEnemy();
    OnDetectionResultChanged.Invoke();
}

std::size_t EnemyDetector::IndexOf(const Torvelin::HealthCore& health) const
{
    // Comparing handles matches a HealthCore with the ActorHealth entries without a cast.
    const auto entry = std::ranges::find(EnemiesInRange, health.GetHandle(), &Ref<ActorHealth>::GetHandle);
    return entry - EnemiesInRange.begin();
}

// Leaves ClosestEnemy empty if that was the entry removed. Both callers run UpdateClosestEnemy
// afterwards to choose a new one.
void EnemyDetector::Unlist(std::size_t index)
{
    // A copy, not a reference, because erasing the entry would leave a reference pointing at the
    // next enemy or past the end.
    const Ref<ActorHealth> enemy = EnemiesInRange[index];
    EnemiesInRange.erase(EnemiesInRange.begin() + static_cast<std::ptrdiff_t>(index));
    if (enemy == ClosestEnemy) {
        ClosestEnemy = nullptr;
    }
    if (enemy) {
        enemy->OnDeath.Disconnect(*this);
    }
}

void EnemyDetector::UpdateClosestEnemy()
{
    if (EnemiesInRange.empty()) {
        ClosestEnemy = nullptr;
        return;
    }
    if (!EnemiesInRange.front()) {
        return;
    }

    // An empty entry counts as infinitely far away. The first entry is known to be present here,
    // so the one picked is too, and can be dereferenced below.
    const auto distanceTo = [here = GetTransform().Position()](const Ref<ActorHealth>& enemy) {
        return enemy ? Distance(here, enemy->GetTransform().Position()) : INFINITE;
    };
    // At equal distances the first in the list wins, which is the enemy who came earlier.
    const Ref<ActorHealth> closest = *std::ranges::min_element(EnemiesInRange, {}, distanceTo);
    if (closest == ClosestEnemy) {
        return;
    }
    if (ClosestEnemy) {
        SetRings(*ClosestEnemy, true);
    }
    ClosestEnemy = closest;
    _lastDetectedPosition = closest->GetTransform().Position();
}

void EnemyDetector::SetRings(const ActorHealth& enemy, bool isTargeted) const
{
    if (BelongsToPlayer) {
        enemy.SetTargeted(isTargeted, false);
    }
}

} // namespace Game
