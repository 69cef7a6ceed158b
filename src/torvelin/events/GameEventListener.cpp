/*
 * Sits in its event's list while enabled and, when called, fires the response at once or through a
 * delayed call.
 */
#include "torvelin/events/GameEventListener.h"

#include "engine/tween/Tween.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Torvelin {

void GameEventListener::Enabled() { Require(Event, "Event").RegisterListener(*this); }

void GameEventListener::Disabled()
{
    if (Event) {
        Event->UnregisterListener(*this);
    }
}

void GameEventListener::GiveResponse()
{
    // The condition is tested at the raise only, not again when a delay has run out.
    if (!ConditionHolds()) {
        return;
    }
    if (!UseDelay) {
        Response.Invoke();
        return;
    }
    const float delay = DelayType == FloatOrFloatRef::RefValue ? Require(RefDelay, "RefDelay").Value() : FloatDelay;
    Tweens::DelayedCall(*this, delay, [this] { Response.Invoke(); });
}

} // namespace Torvelin
