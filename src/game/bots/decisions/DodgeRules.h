#pragma once

#include "engine/core/Vector.h"

namespace Game {

class BotBrain;

/// What the state machine and the behaviour tree both know about dodging.
namespace DodgeRules {

/// A bad dodger jumps anywhere, a good one towards safety, and a perfect one also knows when to stay.
enum class Grade { Bad, Good, Perfect };

// Seconds between two dodges.
inline constexpr float BAD_DODGE_CD = 0.5f;
inline constexpr float GOOD_DODGE_CD = 0.2f;
inline constexpr float PERFECT_DODGE_CD = 0.1f;

Grade GradeOf(int dodgeSkill);
/// False at the very lowest skill.
bool EverDodges(int dodgeSkill);
float GetDodgeCd(int dodgeSkill);
/// Draws whether this attempt goes wrong.
bool RollsToFumble(Grade grade);

/// The closest enemy is so near that a dodge is no use.
bool IsEnemyTooClose(const BotBrain& brain);
/// The closest enemy is the weaker, and falls within two hits.
bool CanFinishEnemy(const BotBrain& brain);
/// Draws where a bad dodger goes.
Engine::Vector3 BlindDodgePosition(const BotBrain& brain);

} // namespace DodgeRules

} // namespace Game
