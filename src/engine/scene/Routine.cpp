/*
 * Runs coroutines from wait to wait, nested ones included, and lets a TaskHandle query or stop its
 * task in the Scheduler.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Scheduler.h"

namespace Engine {

Routine::~Routine()
{
    if (_coroutine) {
        _coroutine.destroy();
    }
}

const Wait* Routine::Resume()
{
    promise_type& promise = _coroutine.promise();
    // The innermost routine goes first. When it ends, its outer one resumes in the same call, and
    // the loop repeats if that awaits another routine, so no frame passes in between.
    do {
        if (promise.Inner != nullptr) {
            if (const Wait* wait = promise.Inner->Resume()) {
                return wait;
            }
            promise.Inner = nullptr;
        }
        _coroutine.resume();
        if (promise.Error) {
            std::rethrow_exception(promise.Error);
        }
    } while (promise.Inner != nullptr);
    return _coroutine.done() ? nullptr : &promise.Waiting;
}

bool TaskHandle::IsRunning() const { return _id != 0 && Scheduler::Get().IsRunning(_id); }

void TaskHandle::Stop()
{
    if (_id != 0) {
        Scheduler::Get().Stop(std::exchange(_id, 0));
    }
}

} // namespace Engine
