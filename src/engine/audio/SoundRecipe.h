#pragma once

#include "engine/core/Curve.h"
#include "engine/core/EnumNames.h"

#include <cstdint>
#include <vector>

namespace Engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
ENGINE_ENUM_NAMES(Waveform, Sine, Triangle, Square, Saw, Noise)

enum class SoundFilter { None, LowPass, BandPass, HighPass };

/// One oscillator with its envelope and filter. Times are seconds.
/// Its two sweeps hold octaves (the binary logarithm of hertz), so that straight lines between keys glide evenly.
struct SoundLayer {
    Waveform Wave = Waveform::Sine;
    Curve Frequency; ///< While the note A4 is played.
    float Gain = 1.0f;
    float Delay = 0.0f;

    float Attack = 0.002f;
    float Decay = 0.2f;    ///< Until it is within a hundredth of the sustain level.
    float Sustain = 0.0f;  ///< 0..1. At 0 the layer is struck: it rings out whatever the note's length.
    float Release = 0.05f; ///< The fade after a sustained note's end.

    float VibratoRate = 0.0f;  ///< Hertz.
    float VibratoDepth = 0.0f; ///< Semitones.
    float FmRatio = 0.0f;      ///< The modulator's frequency over the layer's.
    float FmDepth = 0.0f;      ///< Radians; it dies away with the decay.
    float Drive = 0.0f;        ///< Soft clipping; 0 for none.

    SoundFilter Filter = SoundFilter::None;
    Curve Cutoff;
    float Resonance = 0.7f; ///< The filter's Q.

    /// How long it sounds after its delay, for a note held so long.
    float Duration(float held) const;
};

/// One note of a track.
struct SoundNote {
    float Start = 0.0f; ///< Seconds.
    float Held = 0.0f;  ///< Seconds.
    int Semitones = 0;  ///< Above A4.
    float Gain = 1.0f;
};

/// One instrument and what it plays.
struct SoundTrack {
    std::vector<SoundLayer> Layers;
    std::vector<SoundNote> Notes;
    float Pan = 0.0f;    ///< -1..1, left to right; only loops are stereo.
    float Reverb = 0.0f; ///< How much of it goes to the room.
};

/// All that the synthesiser needs to make one clip; the same recipe always gives the same samples.
struct SoundRecipe {
    /// The time the room takes to fall silent.
    static constexpr float REVERB_SECONDS = 0.8f;

    std::vector<SoundTrack> Tracks;
    float Loudness = -20.0f;  ///< Decibels below full scale of the loudest tenth of a second.
    float LoopSeconds = 0.0f; ///< Above 0 for a tune: what rings past the end is heard at the beginning.
    std::uint32_t Take = 0;   ///< Takes after the first have other noise and are slightly detuned.

    bool IsLoop() const { return LoopSeconds > 0.0f; }
    /// Seconds until the last note has died away.
    float RingTime() const;
    float Length() const { return IsLoop() ? LoopSeconds : RingTime(); }
};

} // namespace Engine
