/*
 * Values a stretch of time as a share of the current level's target, so the XP for the same
 * seconds grows with that target.
 */
#include "game/progression/xp/XpForTime.h"

#include "game/progression/xp/PlayerXpController.h"

namespace Game {

namespace {

constexpr float SECONDS_PER_HOUR = 3600.0f;

float LevelsPerHour(int level)
{
    if (level < 10) {
        return 1.0f / 60.0f;
    }
    return level < 20 ? 1.0f / 240.0f : 1.0f / 480.0f;
}

} // namespace

int XpForTime(int seconds)
{
    const PlayerXpController& xp = *PlayerXpController::Instance();
    const float perHour = LevelsPerHour(xp.Level()) * static_cast<float>(xp.GetTargetXpOnThisLevel());
    // At level 5 with a target of 3600, an hour is worth 60, so 90 seconds come to 1.5 and pay 1.
    return Engine::TruncateToInt(perHour / SECONDS_PER_HOUR * static_cast<float>(seconds));
}

} // namespace Game
