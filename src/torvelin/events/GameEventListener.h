#pragma once

#include "engine/scene/Component.h"
#include "torvelin/events/GameEvent.h"
#include "torvelin/values/ValueCondition.h"

namespace Torvelin {

class FloatRef;

enum class FloatOrFloatRef { Float, RefValue };

/// Answers a game event with a wired response while it is enabled, optionally on a condition and after a delay.
class GameEventListener final : public Engine::Component, public ValueCondition {
public:
    GameEvent* Event = nullptr;
    bool UseDelay = false; ///< A delayed response comes even if the listener is disabled by then.
    FloatOrFloatRef DelayType = FloatOrFloatRef::Float;
    float FloatDelay = 0.0f; ///< Seconds of real time.
    FloatRef* RefDelay = nullptr;
    Engine::Signal<> Response;

    void GiveResponse();
    void OnEventRaised() { GiveResponse(); }

private:
    void Enabled() override;
    void Disabled() override;
};

} // namespace Torvelin
