#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Signal.h"
#include "torvelin/events/ListenerList.h"

namespace Torvelin {

class GameEventListener;

/// A shared asset that stands for one thing that happens, so that who raises it and who hears it need not meet.
class GameEvent : public Engine::Asset {
public:
    /// For code; fires after the listeners have answered.
    Engine::Signal<> OnRaise;

    /// Calls the listeners, newest first, logs the raise and fires OnRaise. `sender` may be null.
    void Raise(const Engine::Object* sender = nullptr);
    void RegisterListener(GameEventListener& listener);
    void UnregisterListener(GameEventListener& listener);
    /// The first call forgets every listener.
    void Initialize();

private:
    ListenerList<GameEventListener> _listeners;
    bool _isInitialized = false;
};

} // namespace Torvelin
