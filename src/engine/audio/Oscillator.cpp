/*
 * Synthesises one note, sample by sample, and adds it to what the vector already holds, so that
 * layers and notes overlap. Each sample passes from the waveform through the filter, the decay
 * envelope and the optional drive to the gain and the fades at both ends. Frequency and cutoff
 * follow their sweeps in small steps, while the envelope moves with every sample. Phases are
 * counted in turns, from 0 up to 1.
 */
#include "engine/audio/Oscillator.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/Random.h"

namespace Engine {

namespace {

constexpr float RATE = Audio::SAMPLE_RATE;
constexpr float TURN = 2.0f * PI;
// Staying below half the sample rate keeps the filter's tangent finite.
constexpr float HIGHEST_FREQUENCY = 0.45f; ///< Of the sample rate.
constexpr int SWEEP_INTERVAL = 16;         ///< Samples between two looks at the sweeps.
// What is left of the decaying part once `Decay` seconds have passed.
constexpr float DECAY_FLOOR = 0.01f;
constexpr float STRUCK_FADE = 0.25f; ///< The share of its decay over which a struck layer is brought to zero.

// Negative values wrap upwards too: -0.25 becomes 0.75.
float Fraction(float value) { return value - std::floor(value); }

/// What rounds off a wave's jump at phase 0, which would otherwise fold back as a whine.
float JumpCorrection(float phase, float step)
{
    // Within one step of the jump a parabola bends both sides towards 0. At phase 0 the bare saw
    // is -1 and the correction -1, so Saw returns 0; just before phase 1 it is 1 - 1.
    if (phase < step) {
        const float after = 1.0f - phase / step;
        return -after * after;
    }
    if (phase > 1.0f - step) {
        const float before = 1.0f + (phase - 1.0f) / step;
        return before * before;
    }
    return 0.0f;
}

float Saw(float phase, float step) { return 2.0f * phase - 1.0f - JumpCorrection(phase, step); }

/// `phase` and `step` are in turns.
float Sample(Waveform wave, float phase, float step, RandomGenerator& noise)
{
    switch (wave) {
    case Waveform::Sine:
        return std::sin(TURN * phase);
    case Waveform::Triangle:
        // Starts at 0 and rises like the sine: 1 at a quarter turn, 0 at a half and -1 at three
        // quarters.
        return 4.0f * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1.0f;
    case Waveform::Square:
        // Two saws half a turn apart, whose slopes cancel: at phase 0.25 it is 0.5 + 0.5 = 1, at
        // 0.75 it is -0.5 - 0.5 = -1. Both edges get their correction from Saw.
        return Saw(Fraction(phase + 0.5f), step) - Saw(phase, step);
    case Waveform::Saw:
        return Saw(phase, step);
    case Waveform::Noise:
        return noise.Range(-1.0f, 1.0f);
    }
    return 0.0f;
}

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class SweptFilter {
public:
    // Resonance must not be 0, as the damping is its inverse.
    SweptFilter(SoundFilter kind, float resonance) : _kind(kind), _damping(1.0f / resonance) {}

    void SetCutoff(float hertz)
    {
        _slope = std::tan(PI * std::min(hertz / RATE, HIGHEST_FREQUENCY));
        // Solves the filter's feedback within the same sample, so Process needs no delayed output.
        // It depends on the slope and must be renewed with it.
        _scale = 1.0f / (1.0f + _slope * (_slope + _damping));
    }

    float Process(float input)
    {
        if (_kind == SoundFilter::None) {
            return input;
        }
        const float band = _scale * (_bandState + _slope * (input - _lowState));
        const float low = _lowState + _slope * band;
        // Each state is mirrored around the new output, the trapezoidal rule for an integrator;
        // the outputs have to be computed before either state changes.
        _bandState = 2.0f * band - _bandState;
        _lowState = 2.0f * low - _lowState;
        if (_kind == SoundFilter::LowPass) {
            return low;
        }
        // The last case is the high-pass: the input less its damped band and low parts.
        return _kind == SoundFilter::BandPass ? band : input - _damping * band - low;
    }

private:
    SoundFilter _kind;
    float _damping;
    float _slope = 0.0f;
    float _scale = 1.0f;
    float _bandState = 0.0f;
    float _lowState = 0.0f;
};

/// The layer's frequency at `time`, in turns a sample.
float PhaseStep(const SoundLayer& layer, float semitones, float time)
{
    const float vibrato = layer.VibratoDepth * std::sin(TURN * layer.VibratoRate * time);
    // The sweep gives the base-2 logarithm of the frequency, so 12 semitones add 1 and double it.
    // Vibrato is in semitones as well.
    const float hertz = std::exp2(layer.Frequency.Evaluate(time) + (semitones + vibrato) / 12.0f);
    return std::min(hertz / RATE, HIGHEST_FREQUENCY);
}

} // namespace

void AddLayer(std::vector<float>& samples, const SoundLayer& layer, float semitones, float held, RandomGenerator& noise)
{
    const float duration = layer.Duration(held);
    const int first = RoundToInt(layer.Delay * RATE);
    const int count = RoundToInt(duration * RATE);
    // Only ever grows, so a short note leaves the tail of a longer one in place.
    samples.resize(std::max(samples.size(), static_cast<std::size_t>(first + count)));

    // A struck layer with a decay of 0.4 seconds fades out over its last 0.1; a sustained one uses
    // its release.
    const float fadeTime = layer.Sustain > 0.0f ? layer.Release : layer.Decay * STRUCK_FADE;
    // Multiplied in once a sample, this brings 1 down to DECAY_FLOOR in `Decay` seconds.
    const float decayPerSample = std::pow(DECAY_FLOOR, 1.0f / (layer.Decay * RATE));
    SweptFilter filter(layer.Filter, layer.Resonance);
    float decay = 1.0f;
    float step = 0.0f;
    float phase = 0.0f;
    float modulatorPhase = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / RATE;
        // True at the first sample too, which sets the step and the cutoff before they are used.
        if (i % SWEEP_INTERVAL == 0) {
            step = PhaseStep(layer, semitones, time);
            filter.SetCutoff(std::exp2(layer.Cutoff.Evaluate(time)));
        }
        // Decay waits for the attack to end, and stops near 0.0001 so that it does not sink into
        // ever tinier numbers.
        if (time > layer.Attack && decay > DECAY_FLOOR * DECAY_FLOOR) {
            decay *= decayPerSample;
        }
        // Falls from 1 towards the sustain level: with a sustain of 0.5 and a decay of 0.01 it is
        // 0.505.
        const float body = LerpUnclamped(layer.Sustain, 1.0f, decay);
        // The depth is in radians, hence the division into turns. Scaling by `body` makes the
        // modulation fade along with the note.
        const float bend = layer.FmDepth == 0.0f ? 0.0f : layer.FmDepth * body * std::sin(TURN * modulatorPhase) / TURN;
        float value = filter.Process(Sample(layer.Wave, Fraction(phase + bend), step, noise)) * body;
        if (layer.Drive > 0.0f) {
            // Driven after the envelope, so loud parts distort more than quiet ones.
            value = std::tanh(value * layer.Drive);
        }
        samples[first + i] += value * layer.Gain * Clamp01(time / layer.Attack) * Clamp01((duration - time) / fadeTime);
        // Wrapping each time keeps the phase small, and so precise, in a long note.
        phase = Fraction(phase + step);
        modulatorPhase = Fraction(modulatorPhase + step * layer.FmRatio);
    }
}

} // namespace Engine
