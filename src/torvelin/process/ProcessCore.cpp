/*
 * Runs the subclass's preparation, then a linear tween that reports progress, then the end
 * notices, with a run number so that a late continuation of a stopped run does nothing.
 */
#include "torvelin/process/ProcessCore.h"

#include "engine/core/Log.h"

using namespace Engine;

namespace Torvelin {

void ProcessCore::StartProcessing()
{
    if (_isWorking) {
        Log::Warning("Process is already working", &GetObject());
        return;
    }
    _isWorking = true;
    OnProcessStart([self = Ref(*this), run = ++_run] {
        if (self && self->_isWorking && self->_run == run) {
            self->RunTimedPart();
        }
    });
}

void ProcessCore::ForceStopProcessing()
{
    _isWorking = false;
    _processTween.Kill();
    _currentProcessPercentage = 0.0f;
}

void ProcessCore::RunTimedPart()
{
    const auto advance = [this](float progress) {
        _currentProcessPercentage = progress;
        OnProcess();
    };
    _processTween = Tweens::Value(*this, 0.0f, 1.0f, ProcessDuration, advance);
    _processTween.SetEase(Ease::Linear).OnComplete([this] { EndTimedPart(); });
}

void ProcessCore::EndTimedPart()
{
    // A handler of the signal may stop the process and start it again; comparing the number
    // afterwards keeps this end from closing the new run.
    const unsigned run = _run;
    _currentProcessPercentage = 0.0f;
    OnProcessEndAction.Invoke();
    if (_isWorking && _run == run) {
        // Cleared first, since LoopProcess calls StartProcessing from OnProcessEnd and would
        // otherwise be refused.
        _isWorking = false;
        OnProcessEnd();
    }
}

} // namespace Torvelin
