/*
 * Limits how often a bot asks for paths and checks each finished one against the lava. A request
 * closes the throttle, its completion schedules the reopening, and Update opens it and sends the
 * waiting order. A path into the lava skips that wait and changes the bot's state instead.
 */
#include "game/bots/brain/BotDestinationSetter.h"

#include "engine/navigation/PathAgent.h"
#include "engine/navigation/PathRequester.h"
#include "engine/scene/Time.h"
#include "game/bots/brain/BotBrain.h"
#include "game/bots/brain/Gizmos.h"
#include "game/bots/states/EnemyStateMachine.h"
#include "torvelin/values/ReferenceValues.h"

#include <algorithm>

using namespace Engine;

namespace Game {

void BotDestinationSetter::SetDestination(Vector3 destination)
{
    if (!_canSetPath && !_haveOrder) {
        _orderDestination = destination;
        _haveOrder = true;
        return;
    }
    _canSetPath = false;
    _seeker->StartPath(GetTransform().Position(), destination, *this, [this](const Path&) { OnPathComplete(); });
}

void BotDestinationSetter::MarkLavaPoint(Vector3 point) { _lavaMarks.push_back({point, Time::Now() + LAVA_MARK_TIME}); }

void BotDestinationSetter::DrawGizmos(Gizmos& gizmos) const
{
    for (const LavaMark& mark : _lavaMarks) {
        AStartPathHelper::DrawSphere(gizmos, mark.Point);
    }
    if (DrawDestinationGizmos && _pathfinding) {
        AStartPathHelper::DrawSphere(gizmos, _pathfinding->Destination());
    }
}

void BotDestinationSetter::Enabled()
{
    _pathfinding = GetComponent<PathAgent>();
    _seeker = GetComponent<PathRequester>();
}

void BotDestinationSetter::Update()
{
    const float now = Time::Now();
    std::erase_if(_lavaMarks, [now](const LavaMark& mark) { return mark.EndTime <= now; });
    // Each entry is the completion time plus the same interval, so the front is the earliest: a
    // path done at 10.0 opens the throttle at 11.4. The loop also clears several that fall due in
    // one frame.
    while (!_openingTimes.empty() && _openingTimes.front() <= now) {
        _openingTimes.erase(_openingTimes.begin());
        _canSetPath = true;
    }
    if (_haveOrder && _canSetPath) {
        // Cleared so that the order goes out once. The throttle is open here, so the call below
        // cannot queue it again.
        _haveOrder = false;
        SetDestination(_orderDestination);
    }
}

void BotDestinationSetter::OnPathComplete()
{
    ValidatePath();
    _openingTimes.push_back(Time::Now() + SET_PATH_INTERVAL);
}

void BotDestinationSetter::ValidatePath()
{
    // True means that a point lies in the lava, so this return is the harmless case, or the one
    // without a path.
    if (!AStartPathHelper::IsPathOutsideofLava(*this, Require(BotBrain->LavaCurrentRadius, "lava radius").Value())) {
        return;
    }
    // A bot without a machine has a tree, which minds the lava itself.
    EnemyStateMachine* machine = BotBrain->StateMachine.Get();
    // A bot already fleeing is left alone, or every such path would restart its state.
    if (machine != nullptr && !machine->CurrentStateIs(EnemyStates::FleeLava)) {
        // Opened before the change of state, so that a destination set by the new state can go out
        // at once.
        _canSetPath = true;
        machine->ChangeState(EnemyStates::FleeLava);
    }
}

bool AStartPathHelper::IsPathOutsideofLava(BotDestinationSetter& destinationSetter, float lavaCurrentRadius)
{
    const Path* path = destinationSetter.GetSeeker()->LastPath();
    if (path == nullptr) {
        return false;
    }
    // Finds the first such point in path order; one exactly at the radius still counts as ground.
    const auto inLava =
        std::ranges::find_if(path->Points, [&](Vector3 point) { return point.Length() > lavaCurrentRadius; });
    if (inLava == path->Points.end()) {
        return false;
    }
    destinationSetter.MarkLavaPoint(*inLava);
    return true;
}

void AStartPathHelper::DrawSphere(Gizmos& gizmos, Vector3 point)
{
    constexpr float RADIUS = 0.5f;
    constexpr float LINE_HEIGHT = 50.0f;
    gizmos.Spheres.push_back({point, RADIUS});
    gizmos.Lines.push_back({point + Vector3::Up() * LINE_HEIGHT, point.Flat()});
}

} // namespace Game
