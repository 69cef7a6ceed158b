/*
 * Passes a component's requests on to the World and the Scheduler. Its own flags spare them calls
 * that would change nothing. The default frame hooks record in _unusedHooks that they were not
 * overridden, which FrameHookList reads.
 */
#include "engine/scene/Component.h"

#include "engine/core/Format.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace Engine {

std::string Component::Describe() const
{
    return Format("{} on {}", TypeName(typeid(*this)), _object ? _object->Describe() : "no object");
}

void Component::SetEnabled(bool isEnabled)
{
    // Before the component has an object, only the switch is stored.
    if (std::exchange(_isEnabled, isEnabled) != isEnabled && _object != nullptr) {
        World::Get().RefreshActivity(*this);
    }
}

void Component::DestroyComponent() { World::Get().DestroyLater(*this); }

void Component::DestroyComponentImmediately() { World::Get().DestroyNow(*this); }

TaskHandle Component::StartRoutine(Routine routine)
{
    if (!_object->IsActiveInHierarchy()) {
        return {};
    }
    // Set before Start, which already runs the routine to its first wait: a StopAllRoutines called
    // from there must find the flag.
    _hasRoutines = true;
    return Scheduler::Get().Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    if (std::exchange(_hasRoutines, false)) {
        Scheduler::Get().StopRoutines(*this);
    }
}

TaskHandle Component::Invoke(float delay, std::function<void()> call)
{
    return Scheduler::Get().Call(*this, delay, std::nullopt, std::move(call));
}

TaskHandle Component::InvokeRepeating(float delay, float interval, std::function<void()> call)
{
    return Scheduler::Get().Call(*this, delay, interval, std::move(call));
}

void Component::CancelInvokes() { Scheduler::Get().StopCalls(*this); }

// A component that overrides only Update gets here once, and once in LateUpdate, which leaves
// _unusedHooks at 1 | 4 = 5.
void Component::FixedUpdate() { _unusedHooks |= static_cast<std::uint8_t>(FrameHook::FixedUpdate); }

void Component::Update() { _unusedHooks |= static_cast<std::uint8_t>(FrameHook::Update); }

void Component::LateUpdate() { _unusedHooks |= static_cast<std::uint8_t>(FrameHook::LateUpdate); }

} // namespace Engine
