/*
 * Sorts a dodge skill into a grade and reads the cooldown and success chance for that grade from
 * one table. The enemy checks look only at the brain's closest enemy and answer false when there
 * is none. Nothing is kept between calls, so each random draw stands alone.
 */
#include "game/bots/decisions/DodgeRules.h"

#include "engine/core/Random.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/bots/brain/BotBrain.h"
#include "game/progression/stats/StatControllerCore.h"

using namespace Engine;

namespace Game::DodgeRules {

namespace {

/// What goes with a grade.
struct Talent {
    float CoolDown;
    float SuccessChance;
};

// Indexed by the value of Grade, so the rows must stay in the order Bad, Good, Perfect.
constexpr Talent TALENTS[] = {{BAD_DODGE_CD, 0.4f}, {GOOD_DODGE_CD, 0.7f}, {PERFECT_DODGE_CD, 0.9f}};
constexpr float TOO_CLOSE_RANGE_SHARE = 0.4f;
constexpr float BLIND_DODGE_RADIUS = 3.0f;
constexpr float LAST_STAND_HEALTH = 0.05f;
constexpr float TOO_MANY_HITS = 3.0f;

const Talent& TalentOf(Grade grade) { return TALENTS[static_cast<int>(grade)]; }

} // namespace

Grade GradeOf(int dodgeSkill)
{
    if (dodgeSkill < 0) {
        return Grade::Bad;
    }
    return dodgeSkill < Trait::MAX_DISTANCE ? Grade::Good : Grade::Perfect;
}

bool EverDodges(int dodgeSkill) { return dodgeSkill > Trait::MIN_DISTANCE; }

float GetDodgeCd(int dodgeSkill) { return TalentOf(GradeOf(dodgeSkill)).CoolDown; }

// A bad dodger, with a chance of 0.4, fumbles about six times in ten.
bool RollsToFumble(Grade grade) { return Random::Value() > TalentOf(grade).SuccessChance; }

bool IsEnemyTooClose(const BotBrain& brain)
{
    const ActorHealth* enemy = brain.ClosestEnemy();
    // With a range of 10, an enemy nearer than 4 is too close.
    return enemy != nullptr && brain.DistanceTo(*enemy) < TOO_CLOSE_RANGE_SHARE * brain.Range();
}

bool CanFinishEnemy(const BotBrain& brain)
{
    const ActorHealth* enemy = brain.ClosestEnemy();
    const ActorHealth& self = *brain.Health;
    if (!enemy || self.HealthPercentage() <= LAST_STAND_HEALTH || self.CurrentHealth() <= enemy->CurrentHealth()) {
        return false;
    }
    // A bot that deals no damage stays as well.
    const float damage = self.StatsController->CurrentStats->Damage->Value();
    // The zero test comes first to keep the division from running on 0. At 25 damage, an enemy
    // with 50 health takes 2 hits and passes; one with 51 takes 3 and does not.
    return damage == 0.0f || std::ceil(enemy->CurrentHealth() / damage) < TOO_MANY_HITS;
}

Vector3 BlindDodgePosition(const BotBrain& brain)
{
    return brain.GetPosition() + Random::InsideUnitSphere() * BLIND_DODGE_RADIUS;
}

} // namespace Game::DodgeRules
