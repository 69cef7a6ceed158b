/*
 * Walks a bot to the resource, item or health pack that a check has stored in the brain, and goes
 * back to wandering when the target is gone or used up. The targets are shared through the brain
 * and can vanish at any time, so the updates test them again before use. Path rotation is on for
 * walking and off while the bot stands at a resource.
 */
#include "game/bots/states/GatherActions.h"

#include "engine/navigation/PathAgent.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/collectibles/HealthCollectible.h"
#include "game/battle/gathering/ResourceDetector.h"
#include "game/battle/gathering/ResourceObject.h"
#include "game/battle/items/ItemObject.h"
#include "game/bots/brain/BotBrain.h"
#include "game/bots/decisions/Candidates.h"

using namespace Engine;

namespace Game {

namespace {

constexpr float LOCK_TIME = 1.0f;
constexpr float REACH_SHARE = 0.85f; ///< Of the resource detector's radius.

} // namespace

void GatherAction::ActionStart()
{
    // Returns before the lock below, which would otherwise hold a bot without a target in this
    // state for a second.
    if (!_brain.TargetResource) {
        Request(EnemyStates::Wander);
        return;
    }
    _brain.SetDestination(_brain.TargetResource->GetTransform().Position());
    LockFor(LOCK_TIME);
}

void GatherAction::ActionUpdate()
{
    // The local reference stays usable after the brain's own has been cleared.
    const Ref<ResourceObject> resource = _brain.TargetResource;
    if (!IsPresent(resource) || _brain.IsInLava(resource->GetTransform().Position())) {
        SetPathRotation(true);
        _brain.TargetResource = nullptr;
        Request(EnemyStates::Wander);
        return;
    }
    const Vector3 position = resource->GetTransform().Position();
    // With a detection radius of 4 the bot stops within 3.4 units, which leaves the resource well
    // inside the detector and not on its rim.
    if (_brain.DistanceTo(*resource) > REACH_SHARE * _brain.ResourceDetector->DetectionRadius) {
        SetPathRotation(true);
        _brain.SetDestination(position);
        return;
    }
    // Drops the rest of the path, so the bot stands still while it turns by hand.
    _brain.Pathfinding->ClearPath();
    TurnTowards(position);
    if (resource->IsGathered()) {
        Request(EnemyStates::Wander);
        // If the lock still refuses the change, the cleared target makes the next update ask
        // again.
        _brain.TargetResource = nullptr;
    }
}

void GatherItemAction::ActionStart()
{
    const Ref<ItemObject> item = _brain.TargetItem;
    if (IsPresent(item) && !_brain.IsInLava(item->GetTransform().Position())) {
        _brain.SetDestination(item->GetTransform().Position());
        return;
    }
    _brain.TargetItem = nullptr;
    Request(EnemyStates::Wander);
}

void GatherItemAction::ActionUpdate()
{
    if (IsPresent(_brain.TargetItem)) {
        // Sent anew in each update, so the bot keeps up with an item that moves.
        _brain.SetDestination(_brain.TargetItem->GetTransform().Position());
    } else {
        Request(EnemyStates::Wander);
    }
}

// Runs however the walk ends, be it by a chase, a flight or the lava, so no old item stays in the
// brain.
void GatherItemAction::ActionEnd() { _brain.TargetItem = nullptr; }

void GatherHPAction::ActionStart()
{
    if (_brain.TargetHpCollectible) {
        HeadForPack();
    } else {
        Request(EnemyStates::Wander);
    }
}

void GatherHPAction::ActionUpdate()
{
    // Health is a share here, with 1 for full. It is tested before the pack, so a bot healed on
    // the way turns back at once.
    if (_brain.Health->HealthPercentage() >= 1.0f) {
        Request(EnemyStates::Wander);
        _brain.TargetHpCollectible = nullptr;
    } else if (IsPresent(_brain.TargetHpCollectible)) {
        HeadForPack();
    } else {
        Request(EnemyStates::Wander);
    }
}

// The brain's pack must not be null; both callers test it first.
void GatherHPAction::HeadForPack() const
{
    SetPathRotation(true);
    _brain.SetDestination(_brain.TargetHpCollectible->GetTransform().Position());
}

} // namespace Game
