#pragma once

#include "engine/scene/Component.h"
#include "torvelin/events/GameEvent.h"

namespace Torvelin {

/// When an EventRaiser fires: when wiring calls it, or at one of its own hooks.
enum class ExecutionTime { Callback, Created, Enabled, Disabled, Started };
enum class EventType { GameEvent, WiredEvent };

/// Raises a game event, or fires a wired one, at a chosen moment.
class EventRaiser final : public Engine::Component {
public:
    ExecutionTime RaiseExecutionTime = ExecutionTime::Callback;
    float Delay = 0.0f; ///< Seconds of game time; 0 raises at once.
    EventType Type = EventType::GameEvent;
    GameEvent* Event = nullptr;
    Engine::Signal<> WiredEvent;

    /// Does nothing unless the moment is Callback.
    void Raise() { RaiseIfDue(ExecutionTime::Callback); }
    /// At once, whatever the moment and the delay.
    void RaiseEvent();

private:
    void Created() override { RaiseIfDue(ExecutionTime::Created); }
    void Enabled() override { RaiseIfDue(ExecutionTime::Enabled); }
    void Started() override { RaiseIfDue(ExecutionTime::Started); }
    void Disabled() override { RaiseIfDue(ExecutionTime::Disabled); }

    void RaiseIfDue(ExecutionTime moment);
    Engine::Routine RaiseAfterDelay();
};

/// Notes which event a keyboard key stands for. A touch game has no keyboard, so it never fires.
class KeyboardEventRaiser final : public Engine::Component {
public:
    std::string Key; ///< The key's name.
    GameEvent* Event = nullptr;
    Engine::Signal<> WiredEvent;
};

} // namespace Torvelin
