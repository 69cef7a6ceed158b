#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

struct SoundRecipe;

/// Sound at Audio::SAMPLE_RATE.
struct SoundSamples {
    int Channels = 1;
    std::vector<std::int16_t> Values; ///< The channels in turn.
};

/// Makes a recipe's sound, at its loudness unless that would clip: mono for an effect, stereo for a loop. Any thread.
SoundSamples Synthesise(const SoundRecipe& recipe);

} // namespace Engine
