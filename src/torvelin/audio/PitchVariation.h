#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {

/// The base of the two sound players: a pitch that is drawn or rises with each play, and falls back after a while.
class PitchVariation : public Engine::Component {
public:
    float Pitch = 1.0f; ///< Of the next play.
    float Volume = 1.0f;
    bool IncreasingPitch = false;
    bool RandomizePitch = false;
    Engine::Vector2 PitchMinMax;
    float MaxPitch = 0.0f;
    float PitchIncreasePerPlay = 0.0f;
    /// Seconds after which the pitch returns to its starting value. At 0 it does so every frame, and so never rises.
    float PitchResetCooldown = 0.0f;

protected:
    void Started() override;
    /// Moves `Pitch` on for one play.
    void VaryPitch();

private:
    void Update() override;

    float _pitchTimer = 0.0f;
    float _originalPitch = 1.0f;
};

} // namespace Torvelin
