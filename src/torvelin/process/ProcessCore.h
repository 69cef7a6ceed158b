#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Torvelin {

/// Base of anything that prepares itself and then runs for a set time with a progress from 0 to 1.
class ProcessCore : public Engine::Component {
public:
    using Continuation = std::function<void()>;

    /// Fires at every natural end, before OnProcessEnd.
    Engine::Signal<> OnProcessEndAction;
    float ProcessDuration = 0.0f; ///< Seconds of game time.

    bool IsWorking() const { return _isWorking; }
    /// 0..1 during the timed part, 0 outside it.
    float CurrentProcessPercentage() const { return _currentProcessPercentage; }
    /// Counts from the next timed part on.
    void SetDuration(float duration) { ProcessDuration = duration; }
    /// Refused with a warning while a run is under way.
    void StartProcessing();
    /// Back to idle, without any end notice.
    void ForceStopProcessing();

protected:
    /// Prepares, and calls `continuation`, at once or later, to begin the timed part.
    virtual void OnProcessStart(Continuation continuation) = 0;
    virtual void OnProcess() = 0;
    virtual void OnProcessEnd() = 0;

private:
    void RunTimedPart();
    void EndTimedPart();

    Engine::Tween _processTween;
    float _currentProcessPercentage = 0.0f;
    unsigned _run = 0; ///< Tells the continuation of a stopped run from the present one's.
    bool _isWorking = false;
};

/// A process that starts over as soon as it ends.
class LoopProcess final : public ProcessCore {
private:
    void OnProcessStart(Continuation continuation) override { continuation(); }
    void OnProcess() override {}
    void OnProcessEnd() override { StartProcessing(); }
};

} // namespace Torvelin
