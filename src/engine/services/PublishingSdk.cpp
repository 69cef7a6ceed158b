#include "engine/services/PublishingSdk.h"

#include "engine/core/Log.h"

namespace Engine {

void PublishingSdk::AddReadyListener(const Object& owner, std::function<void()> listener)
{
    if (_isReady) {
        listener();
        return;
    }
    // Guarded, so that one failing listener cannot keep the others waiting for ever.
    _onReady.Connect(owner, [&owner, listener = std::move(listener)] { Guarded(&owner, listener); });
}

void PublishingSdk::BecomeReady()
{
    if (!std::exchange(_isReady, true)) {
        _onReady.Invoke();
    }
}

} // namespace Engine
