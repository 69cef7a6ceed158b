/*
 * Holds at most one request and answers it in Update, planning anew only when the graph, the
 * destination or the start has changed enough. The answer stays in _path, which is handed to the
 * signal and then to the request's handler.
 */
#include "engine/navigation/PathRequester.h"

#include "engine/navigation/NavigationGraph.h"
#include "engine/navigation/NavigationMesh.h"

namespace Engine {

namespace {

/// Callers repeat a request on every frame; the last answer serves until its start has moved this far.
constexpr float REUSE_DISTANCE = 0.75f;

} // namespace

void PathRequester::StartPath(Vector3 start, Vector3 destination) { _request = {start, destination}; }

void PathRequester::StartPath(Vector3 start, Vector3 destination, const Object& owner, Handler onComplete)
{
    _request = {start, destination, owner.GetHandle(), std::move(onComplete)};
}

void PathRequester::Update()
{
    if (!_request) {
        return;
    }
    // Taken out before anyone is called, so a handler that starts another path leaves it for the
    // next Update.
    const Request request = *std::exchange(_request, std::nullopt);
    Plan(request.Start, request.Destination);
    OnPathCompleted.Invoke(_path);
    if (request.OnComplete && request.Owner.IsAlive()) {
        request.OnComplete(_path);
    }
}

void PathRequester::Plan(Vector3 start, Vector3 destination)
{
    const Ref<NavigationGraph> graph = NavigationGraph::Active();
    if (!graph) {
        _path = {.Destination = destination};
        return;
    }
    if (_path.GraphVersion == graph->Mesh().Version() && _path.Destination == destination &&
        Distance(start, _plannedFrom) < REUSE_DISTANCE) {
        return;
    }
    _path = graph->FindPath(start, destination);
    // Moves only with a new plan, so small steps add up: after planning at 0, a start at 0.4
    // reuses the path and one at 0.8 does not.
    _plannedFrom = start;
}

} // namespace Engine
