#pragma once

#include "engine/core/Signal.h"
#include "engine/navigation/Path.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>

namespace Engine {

/// Asks the graph for one path at a time. A request completes ahead of the next frame hooks, also when it fails; the
/// PathAgent on the same object then follows it.
class PathRequester final : public Component {
public:
    using Handler = std::function<void(const Path&)>;

    /// Fires for every completed request, before that request's own handler.
    Signal<const Path&> OnPathCompleted;

    /// Replaces the running request.
    void StartPath(Vector3 start, Vector3 destination);
    /// `onComplete` is dropped when `owner` is gone by then.
    void StartPath(Vector3 start, Vector3 destination, const Object& owner, Handler onComplete);
    /// Its handler is never called.
    void CancelCurrentRequest() { _request.reset(); }
    /// What the last completed request found; null before the first and after a failed one.
    const Path* LastPath() const { return _path.HasFailed() ? nullptr : &_path; }

    int Order() const override { return -20; }

private:
    struct Request {
        Vector3 Start;
        Vector3 Destination;
        Handle Owner;
        Handler OnComplete;
    };

    void Update() override;
    void Plan(Vector3 start, Vector3 destination);

    std::optional<Request> _request;
    Path _path;
    Vector3 _plannedFrom;
};

} // namespace Engine
