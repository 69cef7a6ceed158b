/*
 * Gives a chase a time limit and a distance limit, both set by the bot's skill when SetTarget
 * names a new quarry. Update measures the chase each frame, and reaching either limit drops the
 * target and has the sensor ignore it for a while.
 */
#include "game/bots/brain/ChasingController.h"

#include "engine/scene/Time.h"
#include "game/bots/brain/BotBrain.h"
#include "game/bots/sensors/BotSensors.h"
#include "torvelin/health/HealthCore.h"

using namespace Engine;

namespace Game {

void ChasingController::SetTarget(Ref<Torvelin::HealthCore> target)
{
    if (target == CurrentChasingTarget) {
        return;
    }
    CurrentChasingTarget = target;
    _currentChasingTime = 0.0f;
    if (!target) {
        return;
    }
    _currentDistanceToTarget = Brain->DistanceTo(*target);
    const float skill = Brain->Skills().GetChasingSkillDataNormalizedValue();
    // With a range of 4 to 10 seconds, a skill trait of 0 normalizes to 0.5 and allows 7 seconds.
    _chasingTime = Lerp(ChasingTimeRange.X, ChasingTimeRange.Y, skill);
    _chasingDistance = Lerp(SHORTEST_CHASING_DISTANCE, Require(Brain->BotData(), "bot data").DetectionRadius, skill);
}

void ChasingController::Update()
{
    if (!CurrentChasingTarget) {
        return;
    }
    _currentChasingTime += Time::Delta();
    _currentDistanceToTarget = Brain->DistanceTo(*CurrentChasingTarget);
    if (_currentChasingTime >= _chasingTime || _currentDistanceToTarget >= _chasingDistance) {
        // The exchange empties the target first, so the next Update returns early and does not
        // start a second routine.
        StartRoutine(IgnoreForAWhile(std::exchange(CurrentChasingTarget, nullptr)));
    }
}

Routine ChasingController::IgnoreForAWhile(Ref<Torvelin::HealthCore> target)
{
    Brain->ActorSensor->AddNotIncludedTarget(target);
    co_await Seconds(IGNORE_TIME);
    Brain->ActorSensor->RemoveNotIncludedTarget(target);
}

} // namespace Game
