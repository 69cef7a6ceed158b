#pragma once

#include "engine/audio/Audio.h"

#include <cmath>

namespace Testing {

/// The root mean square of each side of a stereo mix.
struct Loudness {
    float Left = 0.0f;
    float Right = 0.0f;

    float Both() const { return Left + Right; }
};

/// Measures the next `seconds` of the loopback mix, after the moment that a change of volume takes to fade in.
inline Loudness Listen(float seconds = 0.1f)
{
    constexpr float SETTLING_SECONDS = 0.03f;
    Engine::Audio::RenderLoopback(SETTLING_SECONDS);
    const std::vector<float> mix = Engine::Audio::RenderLoopback(seconds);
    float energy[2] = {};
    for (std::size_t i = 0; i < mix.size(); ++i) {
        energy[i % 2] += mix[i] * mix[i];
    }
    const float frames = seconds * Engine::Audio::SAMPLE_RATE;
    return {std::sqrt(energy[0] / frames), std::sqrt(energy[1] / frames)};
}

} // namespace Testing
