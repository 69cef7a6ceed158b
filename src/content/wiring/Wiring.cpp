/*
 * Each helper adds a component to the object, sets its fields and returns the signal inside it,
 * ready for Connect. The signal is a member of that component, so the returned reference must not
 * be kept beyond the component's life.
 */
#include "content/wiring/Wiring.h"

using namespace Engine;
using namespace Torvelin;

namespace Content {

namespace {

// Adds a new listener on each call, even for an event the object already listens to.
GameEventListener& AddListener(SceneObject& object, GameEvent* event)
{
    auto& listener = object.Add<GameEventListener>();
    listener.Event = event;
    return listener;
}

} // namespace

Signal<>& OnEvent(SceneObject& object, GameEvent* event) { return AddListener(object, event).Response; }

Signal<>& OnEvent(SceneObject& object, GameEvent* event, float delay)
{
    GameEventListener& listener = AddListener(object, event);
    listener.UseDelay = true;
    listener.FloatDelay = delay;
    return listener.Response;
}

Signal<>& OnEventUnless(SceneObject& object, GameEvent* event, BoolRef* flag)
{
    GameEventListener& listener = AddListener(object, event);
    listener.Reference = flag;
    listener.HasCondition = true;
    listener.CompareToValueBool = BoolValueComparisonRule::False;
    return listener.Response;
}

Signal<>& OnChange(SceneObject& object, RefValue* value)
{
    auto& observer = object.Add<ValueObserver>();
    observer.Reference = value;
    observer.WaitUntilStart = false;
    return observer.OnReferenceChanged;
}

Signal<>& OnMoment(SceneObject& object, ExecutionTime moment, float delay)
{
    auto& raiser = object.Add<EventRaiser>();
    raiser.RaiseExecutionTime = moment;
    raiser.Delay = delay;
    raiser.Type = EventType::WiredEvent;
    return raiser.WiredEvent;
}

// Both connections are needed: the observer does not answer while the object is inactive, so the
// run on enabling catches up with writes made meanwhile.
void Follow(SceneObject& object, RefValue* value, const std::function<void()>& show)
{
    OnMoment(object, ExecutionTime::Enabled).Connect(object, show);
    OnChange(object, value).Connect(object, show);
}

} // namespace Content
