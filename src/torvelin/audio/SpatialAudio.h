#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {

/// Sets the hearing distances of every audio source on its object.
class AudioSourceDetails final : public Engine::Component {
public:
    float MinDistance = 1.0f;
    float MaxDistance = 100.0f;

private:
    void Started() override;
};

/// Keeps the listener facing forward however its parent turns, so that left on the screen stays left in the ear.
class AudioListenerRotation final : public Engine::Component {
private:
    void Update() override;
    void LateUpdate() override;
};

} // namespace Torvelin
