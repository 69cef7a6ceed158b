/*
 * Compares the fighter's horizontal distance from the world origin with the current lava radius
 * each frame, and deals damage only beyond it. Creation throws if there is no stat controller to
 * take the Health stat from.
 */
#include "game/battle/lava/LavaDamageDealer.h"

#include "engine/scene/Time.h"
#include "game/progression/stats/StatControllerCore.h"
#include "torvelin/health/HealthCore.h"
#include "torvelin/values/ReferenceValues.h"

#include <stdexcept>

namespace Game {

using namespace Engine;

void LavaDamageDealer::Created()
{
    _statController = GetComponentInChildren<StatControllerCore>();
    if (!_statController) {
        throw std::runtime_error("StatControllerCore is not found in children.");
    }
}

void LavaDamageDealer::Update()
{
    if (!_statController || !HealthController || HealthController->IsDead()) {
        return;
    }
    if (GetTransform().Position().Flat().Length() > Require(CurrentLavaRadius, "CurrentLavaRadius").Value()) {
        // A Health stat of 300 and a KillTime of 3 give 100 per second, or 2 in a frame of 0.02
        // seconds.
        const float damagePerSecond = _statController->CurrentStats->GetStatValue(StatType::Health) / KillTime;
        HealthController->TakeDamage(damagePerSecond * Time::Delta(), HealthController);
    }
}

} // namespace Game
