/*
 * A raise runs the listeners, then the log, then OnRaise, so code connected to the signal runs
 * after every undelayed response.
 */
#include "torvelin/events/GameEvent.h"

#include "torvelin/events/GameEventListener.h"
#include "torvelin/events/GameEventLogs.h"

namespace Torvelin {

void GameEvent::Raise(const Engine::Object* sender)
{
    // A response may destroy the sender.
    const Engine::Ref<const Engine::Object> loggedSender = sender;
    _listeners.CallNewestFirst([](GameEventListener& listener) { listener.GiveResponse(); });
    GameEventLogs::Append(AssetName, loggedSender);
    OnRaise.Invoke();
}

void GameEvent::RegisterListener(GameEventListener& listener) { _listeners.Add(listener); }

void GameEvent::UnregisterListener(GameEventListener& listener) { _listeners.Remove(listener); }

// Listeners registered before the first call are dropped by it; later calls leave the list alone.
void GameEvent::Initialize()
{
    if (!std::exchange(_isInitialized, true)) {
        _listeners.Clear();
    }
}

} // namespace Torvelin
