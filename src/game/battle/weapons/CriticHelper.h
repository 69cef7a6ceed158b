#pragma once

namespace Game {
class StatHolder;
}

/// The critical-hit rules. Both stats are percentages.
namespace Game::CriticHelper {

bool IsCrit(const StatHolder& stats);
float GetCritDamage(const StatHolder& stats, float baseDamage);

} // namespace Game::CriticHelper
