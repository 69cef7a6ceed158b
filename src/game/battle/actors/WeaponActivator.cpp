/*
 * Recomputes the weapon's visibility from both detectors on each change of either, and once at the
 * start, before any change is reported. The owner's death overrides this for good.
 */
#include "game/battle/actors/WeaponActivator.h"

#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/gathering/ResourceDetector.h"
#include "torvelin/health/HealthCore.h"

namespace Game {

using namespace Engine;

void WeaponActivator::Enabled()
{
    // Kept in a field so that Disabled can disconnect from the same object.
    _healthCore = GetComponent<Torvelin::HealthCore>();
    _healthCore->OnDeath.Connect(*this, &WeaponActivator::OnOwnerDeath);
    ResourceDetector->OnDetectionResultChanged.Connect(*this, &WeaponActivator::OnDetectionChanged);
    EnemyDetector->OnDetectionResultChanged.Connect(*this, &WeaponActivator::OnDetectionChanged);
}

void WeaponActivator::Started() { OnDetectionChanged(); }

void WeaponActivator::Disabled()
{
    _healthCore->OnDeath.Disconnect(*this);
    ResourceDetector->OnDetectionResultChanged.Disconnect(*this);
    EnemyDetector->OnDetectionResultChanged.Disconnect(*this);
}

void WeaponActivator::OnDetectionChanged()
{
    const bool seesResource =
        ResourceDetector->GetObject().IsActiveInHierarchy() && !ResourceDetector->ResourcesInRange.empty();
    const bool seesEnemy = EnemyDetector->GetObject().IsActiveInHierarchy() && !EnemyDetector->EnemiesInRange.empty();
    // Only a resource with no enemy hides the weapon; an enemy beside it, or nothing in range,
    // shows it. An inactive detector counts as seeing nothing.
    ShowWeapon(!seesResource || seesEnemy);
}

void WeaponActivator::OnOwnerDeath()
{
    ShowWeapon(false);
    // Follows the hiding, so that later detection changes do not bring the weapon back.
    SetEnabled(false);
}

void WeaponActivator::ShowWeapon(bool isShown)
{
    for (const Ref<SceneObject>& parent : WeaponParents) {
        parent->SetActive(isShown);
    }
}

} // namespace Game
