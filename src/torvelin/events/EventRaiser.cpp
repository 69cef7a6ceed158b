/*
 * Raise and the hooks each pass their own moment to RaiseIfDue, which lets only the chosen one
 * through and then raises at once, by a delayed Invoke or by a routine.
 */
#include "torvelin/events/EventRaiser.h"

using namespace Engine;

namespace Torvelin {

void EventRaiser::RaiseIfDue(ExecutionTime moment)
{
    if (moment != RaiseExecutionTime) {
        return;
    }
    // A negative delay counts as none.
    if (Delay <= 0.0f) {
        RaiseEvent();
    } else if (moment == ExecutionTime::Disabled) {
        // A routine cannot run on a disabled component.
        Invoke(Delay, [this] { RaiseEvent(); });
    } else {
        StartRoutine(RaiseAfterDelay());
    }
}

Routine EventRaiser::RaiseAfterDelay()
{
    co_await Seconds(Delay);
    RaiseEvent();
}

void EventRaiser::RaiseEvent()
{
    if (Type == EventType::GameEvent) {
        Require(Event, "Event").Raise(&GetObject());
    } else {
        WiredEvent.Invoke();
    }
}

} // namespace Torvelin
