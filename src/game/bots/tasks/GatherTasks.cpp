/*
 * Chooses what a bot walks to next: a health pack, a loose item or a resource. An OnUpdate first
 * sees whether an earlier choice still holds; if not, it picks a target, sends the bot there with
 * GoTo and returns Success. Failure means that nothing fit, or, for resources, that the bot had
 * stood too long.
 */
#include "game/bots/tasks/GatherTasks.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "game/battle/collectibles/HealthCollectible.h"
#include "game/battle/gathering/ResourceObject.h"
#include "game/battle/items/ItemObject.h"
#include "game/bots/decisions/DecisionHelper.h"
#include "game/bots/sensors/BotSensors.h"

using namespace Engine;

namespace Game::Tasks {

namespace {

constexpr float DECISION_TIME = 1.0f; ///< Seconds for which a choice stands.
constexpr float MOVING_SPEED = 0.1f;
constexpr float WAITING_SPEED = 0.2f;
constexpr float LONGEST_WAIT = 0.5f;
constexpr float STOP_SHORT_DISTANCE = 0.7f;

} // namespace

TaskStatus CollectHpDecision::OnUpdate()
{
    // The update that picks returns Success at once. Running comes from the later ones until the
    // second has passed, and the update that ends it does not pick anew.
    if (_isCollecting) {
        _isCollecting = Time::Now() - _collectBeginTime <= DECISION_TIME;
        return _isCollecting ? TaskStatus::Running : TaskStatus::Success;
    }
    SelectedItem = _chooser.Choose(*Brain, CurrentLavaRadius);
    if (!SelectedItem) {
        return TaskStatus::Failure;
    }
    GoTo(SelectedItem->GetTransform());
    _isCollecting = true;
    _collectBeginTime = Time::Now();
    return TaskStatus::Success;
}

TaskStatus SelectItemDecision::OnUpdate()
{
    // A bot that has halted picks again even with its item still there.
    if (IsPresent(SelectedItem) && Body->Velocity().Length() > MOVING_SPEED) {
        return TaskStatus::Success;
    }
    const Ref<ItemObject> item = NearestPickUp(ItemObjectSensor->GetResult(), Body->Position(), CurrentLavaRadius);
    if (!item || IsPastLavaEdge(item->GetTransform().Position(), CurrentLavaRadius)) {
        return TaskStatus::Failure;
    }
    SelectedItem = item;
    GoTo(item->GetTransform());
    return TaskStatus::Success;
}

TaskStatus SelectResourceDecision::OnUpdate()
{
    if (SelectedResource && SelectedResource->IsGathered()) {
        DropSelection();
    }
    // Tested before the search, so a time-out ends this update in Failure even with a resource at
    // hand.
    if (HasWaitedTooLong()) {
        DropSelection();
        return TaskStatus::Failure;
    }
    _isMoveToResource = _isMoveToResource && Time::Now() - _decisionTime < DECISION_TIME;
    if (_isMoveToResource || SelectedResource) {
        return TaskStatus::Running;
    }

    SelectedResource = DecisionHelper::CanGather(Brain->Character(),
                                                 _candidates.OutOfLava(ResourceSensor->GetResult(), CurrentLavaRadius));
    if (!SelectedResource) {
        return TaskStatus::Failure;
    }
    Transform& resource = SelectedResource->GetTransform();
    // From (10, 0, 0) to a resource at (4, 0, 0), `back` is (1, 0, 0) and the bot is sent to (4.7,
    // 0, 0), on its own side.
    const Vector3 back = (GetTransform().Position() - resource.Position()).Normalized();
    GoTo(resource, resource.Position() + back * STOP_SHORT_DISTANCE);
    _isMoveToResource = true;
    _decisionTime = Time::Now();
    return TaskStatus::Success;
}

void SelectResourceDecision::DropSelection()
{
    SelectedResource = nullptr;
    *CurrentTarget = nullptr;
    _isMoveToResource = false;
}

bool SelectResourceDecision::HasWaitedTooLong()
{
    if (Body->Velocity().Length() > WAITING_SPEED) {
        return false;
    }
    // Moving does not clear the sum: 0.25 s of standing now and 0.25 s after a walk reach the
    // limit.
    _waitTime += Time::Delta();
    if (_waitTime < LONGEST_WAIT) {
        return false;
    }
    _waitTime = 0.0f;
    return true;
}

} // namespace Game::Tasks
