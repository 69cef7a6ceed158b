#include "game/bots/brain/BotDestinationSetter.h"

#include "engine/navigation/PathAgent.h"
#include "engine/navigation/PathRequester.h"
#include "engine/scene/Time.h"
#include "game/bots/brain/BotBrain.h"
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

void BotDestinationSetter::Enabled()
{
    _pathfinding = GetComponent<PathAgent>();
    _seeker = GetComponent<PathRequester>();
}

void BotDestinationSetter::Update()
{
    const float now = Time::Now();
    while (!_openingTimes.empty() && _openingTimes.front() <= now) {
        _openingTimes.erase(_openingTimes.begin());
        _canSetPath = true;
    }
    if (_haveOrder && _canSetPath) {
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
    // A bot without a machine has a tree, which minds the lava itself.
    EnemyStateMachine* machine = BotBrain->StateMachine.Get();
    if (machine == nullptr || machine->CurrentStateIs(EnemyStates::FleeLava)) {
        return;
    }
    if (AStartPathHelper::IsPathOutsideofLava(*this, Require(BotBrain->LavaCurrentRadius, "lava radius").Value())) {
        _canSetPath = true;
        machine->ChangeState(EnemyStates::FleeLava);
    }
}

bool AStartPathHelper::IsPathOutsideofLava(const BotDestinationSetter& destinationSetter, float lavaCurrentRadius)
{
    const Path* path = destinationSetter.GetSeeker()->LastPath();
    return path != nullptr &&
           std::ranges::any_of(path->Points, [&](Vector3 point) { return point.Length() > lavaCurrentRadius; });
}

} // namespace Game
