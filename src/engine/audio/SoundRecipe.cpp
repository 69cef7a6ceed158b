/*
 * Computes how long a layer and a whole recipe sound.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>

namespace Engine {

float SoundLayer::Duration(float held) const { return Sustain > 0.0f ? held + Release : Attack + Decay; }

float SoundRecipe::RingTime() const
{
    float end = 0.0f;
    for (const SoundTrack& track : Tracks) {
        const float tail = track.Reverb > 0.0f ? REVERB_SECONDS : 0.0f;
        for (const SoundNote& note : track.Notes) {
            for (const SoundLayer& layer : track.Layers) {
                // Latest end wins: a struck layer with default times and delay 0.1, started at 1
                // s, ends at 1.302 s, or 2.102 s with reverb.
                end = std::max(end, note.Start + layer.Delay + layer.Duration(note.Held) + tail);
            }
        }
    }
    return end;
}

} // namespace Engine
