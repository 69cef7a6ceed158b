/*
 * Watches for conditions that should interrupt whatever a bot is doing, and turns each into a
 * state request. The checks run on every tick and keep their own memory between ticks, such as
 * recent steering targets or the time of the last dodge. The health check also leaves its chosen
 * pack on the brain.
 */
#include "game/bots/states/SafetyChecks.h"

#include "engine/navigation/PathAgent.h"
#include "engine/scene/Time.h"
#include "game/battle/collectibles/HealthCollectible.h"
#include "game/battle/dodging/DodgeController.h"
#include "game/bots/brain/BotBrain.h"
#include "game/bots/decisions/DodgeRules.h"

#include <algorithm>

using namespace Engine;

namespace Game {

namespace {

constexpr std::size_t REMEMBERED_TARGETS = 6;
constexpr int MOST_TARGETS_WHEN_STUCK = 2;

} // namespace

void LavaLogic::ActionUpdate()
{
    if (_brain.IsInLava()) {
        Request(EnemyStates::FleeLava);
    }
}

void PathCheckLogic::ActionUpdate()
{
    Remember(_brain.Pathfinding->SteeringTarget());
    // More than two different points among the last six count as progress and restart the clock.
    if (CountDistinctTargets() > MOST_TARGETS_WHEN_STUCK) {
        _timer = 0.0f;
        return;
    }
    _timer += Time::Delta();
    if (_timer >= CHECK_TIME) {
        Request(EnemyStates::RandomMove);
        _timer = 0.0f;
    }
}

void PathCheckLogic::Remember(Vector3 steeringTarget)
{
    // Only a repeat of the newest entry is skipped. A bot swinging between A and B therefore
    // stores A, B, A, B, which pushes older points out and leaves two distinct ones.
    if (!_latestSteeringTargets.empty() && _latestSteeringTargets.back() == steeringTarget) {
        return;
    }
    _latestSteeringTargets.push_back(steeringTarget);
    if (_latestSteeringTargets.size() > REMEMBERED_TARGETS) {
        _latestSteeringTargets.erase(_latestSteeringTargets.begin());
    }
}

int PathCheckLogic::CountDistinctTargets() const
{
    int count = 0;
    for (auto point = _latestSteeringTargets.begin(); point != _latestSteeringTargets.end(); ++point) {
        // The search covers just the entries before this one and returns this position when it
        // finds no match, so a point counts at its first appearance only.
        if (std::find(_latestSteeringTargets.begin(), point, *point) == point) {
            ++count;
        }
    }
    return count;
}

void GatherHpLogic::ActionUpdate()
{
    const Ref<HealthCollectible> pack = _chooser.Choose(_brain, _brain.LavaCurrentRadius);
    // Cleared before the early returns, so that no pack from an earlier tick stays behind as the
    // target.
    _brain.TargetHpCollectible = nullptr;
    if (!pack) {
        return;
    }
    if (_brain.IsInLava(pack->GetTransform().Position())) {
        _chooser.PassBy(pack);
        return;
    }
    _brain.TargetHpCollectible = pack;
    Request(EnemyStates::GatherHP);
}

void DodgeLogic::ActionUpdate()
{
    const float coolDown = DodgeRules::GetDodgeCd(_brain.Skills().DodgeSkillData);
    if (Time::Now() >= _lastDodgeTime + coolDown && _brain.DodgeController->IsInDanger()) {
        Request(EnemyStates::Dodge);
        // The cool-down runs from the request, not from the end of the dodge.
        _lastDodgeTime = Time::Now();
    }
}

} // namespace Game
