/*
 * Rolls for critical hits and works out their damage.
 */
#include "game/battle/weapons/CriticHelper.h"

#include "engine/core/Random.h"
#include "game/progression/stats/StatHolder.h"

namespace Game::CriticHelper {

bool IsCrit(const StatHolder& stats) { return Engine::Random::Value() <= stats.CritChance->Value() / 100.0f; }

float GetCritDamage(const StatHolder& stats, float baseDamage)
{
    // The stat is the whole multiplier: 150 turns 20 into 30.
    return stats.CritDamage->Value() / 100.0f * baseDamage;
}

} // namespace Game::CriticHelper
