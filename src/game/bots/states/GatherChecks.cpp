/*
 * Gives a wandering bot something to gather by choosing from what its sensors report, storing the
 * choice in the brain and asking for the matching state. A target already in the brain stops a
 * further search, so both checks clear their own when they start. Resources go before items, and
 * an enemy at close quarters stops both searches.
 */
#include "game/bots/states/GatherChecks.h"

#include "game/battle/actors/ActorHealth.h"
#include "game/battle/gathering/ResourceObject.h"
#include "game/bots/brain/BotBrain.h"
#include "game/bots/decisions/DecisionHelper.h"
#include "game/bots/sensors/BotSensors.h"

using namespace Engine;

namespace Game {

namespace {

bool CheckEnemyInRange(const BotBrain& brain)
{
    // With a range of 10, an enemy nearer than 1.5 units keeps the bot from looking for things.
    constexpr float IN_SIGHT_RANGE_SHARE = 0.15f;
    const ActorHealth* enemy = brain.ClosestEnemy();
    return enemy != nullptr && !enemy->IsDead() && brain.DistanceTo(*enemy) < IN_SIGHT_RANGE_SHARE * brain.Range();
}

} // namespace

void FindResourceAction::ActionStart() { _brain.TargetResource = nullptr; }

void FindResourceAction::ActionUpdate()
{
    // Stale targets are dropped first, so that a replacement can be found in the same frame.
    CheckIsGathered();
    ChekIsTooFar();
    if (!_brain.TargetResource && !CheckEnemyInRange(_brain)) {
        FindResource();
    }
}

void FindResourceAction::CheckIsGathered()
{
    if (_brain.TargetResource && _brain.TargetResource->IsGathered()) {
        _brain.TargetResource = nullptr;
    }
}

void FindResourceAction::ChekIsTooFar()
{
    // A resource that the sensor no longer reports counts as too far; no distance is measured
    // here.
    if (_brain.TargetResource && !_brain.ResourceSensor->HaveThisResource(_brain.TargetResource)) {
        _brain.TargetResource = nullptr;
    }
}

void FindResourceAction::FindResource()
{
    const auto isCandidate = [this](const ResourceInfoData& record) {
        return record.IsGatherable() && !_brain.IsInLava(record.Position());
    };
    const auto candidates = _possibleResourceContainer.Where(_brain.ResourceSensor->GetResult(), isCandidate);
    if (candidates.empty()) {
        return;
    }
    // Stored before the request, because GatherAction reads it as it starts and goes back to
    // wandering if it is null.
    _brain.TargetResource = DecisionHelper::CanGather(_brain.Character(), candidates);
    Request(EnemyStates::GatherResource);
}

void FindItemAction::ActionStart() { _brain.TargetItem = nullptr; }

void FindItemAction::ActionUpdate()
{
    if (_brain.TargetItem || _brain.TargetResource || CheckEnemyInRange(_brain)) {
        return;
    }
    // Takes the first item that still exists, in the sensor's order and not by distance. Lava is
    // not tested here, but GatherItemAction turns down an item that lies in it when it starts.
    for (const Ref<ItemObject>& item : _brain.ItemObjectSensor->GetResult()) {
        if (item) {
            _brain.TargetItem = item;
            Request(EnemyStates::GatherItem);
            return;
        }
    }
}

} // namespace Game
