#include "engine/audio/Synthesiser.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/Random.h"

#include <array>
#include <map>

namespace Engine {

namespace {

using Channel = std::vector<float>;

constexpr float RATE = Audio::SAMPLE_RATE;
constexpr float PEAK_LIMIT = 0.89f; ///< One decibel of room for resampling.
constexpr float TAKE_DETUNE = 1.0f; ///< Semitones either way.
constexpr float RUMBLE_HERTZ = 25.0f;
constexpr float WEAK_BASS_HERTZ = 250.0f; ///< Below this, ears and small speakers make little of a sound.
constexpr std::size_t LOUDNESS_WINDOW = Audio::SAMPLE_RATE / 10;
constexpr std::size_t END_FADE = Audio::SAMPLE_RATE / 200;

// The room, in samples. The lengths are primes, so that no two echoes keep falling together.
constexpr std::array<std::size_t, 6> ECHO_DELAYS = {1009, 1201, 1381, 1543, 1733, 1949};
constexpr std::array<std::size_t, 3> SCATTER_DELAYS = {131, 307, 499};
constexpr std::size_t RIGHT_ROOM_OFFSET = 38;
constexpr float ROOM_BRIGHTNESS = 0.6f;
constexpr float ROOM_SCATTER = 0.6f;
constexpr float ROOM_GAIN = 0.25f;
/// Keeps decaying feedback out of the denormal range, where arithmetic is many times slower.
constexpr float NOISE_FLOOR = 1e-12f;

std::size_t ToSamples(float seconds)
{
    return static_cast<std::size_t>(RoundToInt(static_cast<double>(seconds) * RATE));
}

void MixInto(Channel& target, const Channel& source, std::size_t first, float gain)
{
    if (gain == 0.0f) {
        return;
    }
    for (std::size_t i = 0; i < source.size() && first + i < target.size(); ++i) {
        target[first + i] += source[i] * gain;
    }
}

/// What a small room answers to `dry`.
Channel Reverberate(const Channel& dry, std::size_t offset)
{
    Channel wet(dry.size());
    for (const std::size_t delay : ECHO_DELAYS) {
        Channel line(delay + offset);
        const float feedback = DecibelsToGain(-60.0f * static_cast<float>(delay) / RATE / SoundRecipe::REVERB_SECONDS);
        float dulled = 0.0f;
        for (std::size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 < line.size() ? at + 1 : 0) {
            wet[i] += line[at];
            dulled += (line[at] - dulled) * ROOM_BRIGHTNESS;
            line[at] = dry[i] + dulled * feedback + NOISE_FLOOR;
        }
    }
    for (const std::size_t delay : SCATTER_DELAYS) {
        Channel line(delay + offset);
        for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 < line.size() ? at + 1 : 0) {
            const float fed = wet[i] + line[at] * ROOM_SCATTER;
            wet[i] = line[at] - fed * ROOM_SCATTER;
            line[at] = fed;
        }
    }
    return wet;
}

std::vector<Channel> MixTracks(const SoundRecipe& recipe)
{
    const std::size_t length = ToSamples(std::max(recipe.RingTime(), recipe.LoopSeconds));
    std::vector<Channel> channels(recipe.IsLoop() ? 2 : 1, Channel(length));
    Channel room(length);
    RandomGenerator chance(recipe.Take);
    const float detune = recipe.Take == 0 ? 0.0f : chance.Range(-TAKE_DETUNE, TAKE_DETUNE);

    for (const SoundTrack& track : recipe.Tracks) {
        const float pan = recipe.IsLoop() ? track.Pan : 0.0f;
        const std::array<float, 2> sides = {std::sqrt(1.0f - pan), std::sqrt(1.0f + pan)};
        // A tune plays the same few notes over and over.
        std::map<std::pair<int, float>, Channel> made;
        for (const SoundNote& note : track.Notes) {
            Channel& sound = made[{note.Semitones, note.Held}];
            if (sound.empty()) {
                for (const SoundLayer& layer : track.Layers) {
                    AddLayer(sound, layer, static_cast<float>(note.Semitones) + detune, note.Held, chance);
                }
            }
            for (std::size_t side = 0; side < channels.size(); ++side) {
                MixInto(channels[side], sound, ToSamples(note.Start), note.Gain * sides[side]);
            }
            MixInto(room, sound, ToSamples(note.Start), note.Gain * track.Reverb);
        }
    }
    for (std::size_t side = 0; side < channels.size(); ++side) {
        MixInto(channels[side], Reverberate(room, side * RIGHT_ROOM_OFFSET), 0, ROOM_GAIN);
    }
    return channels;
}

/// A gentle high-pass filter.
void CutBelow(Channel& channel, float hertz)
{
    float low = 0.0f;
    for (float& value : channel) {
        low += (value - low) * (2.0f * PI * hertz / RATE) + NOISE_FLOOR;
        value -= low;
    }
}

void FadeEnd(Channel& channel)
{
    for (std::size_t i = 0; i < std::min(END_FADE, channel.size()); ++i) {
        channel[channel.size() - 1 - i] *= static_cast<float>(i) / END_FADE;
    }
}

/// Lays whatever rings on past `length` over the beginning, which is what makes a loop seamless.
void Wrap(Channel& channel, std::size_t length)
{
    for (std::size_t i = length; i < channel.size(); ++i) {
        channel[i % length] += channel[i];
    }
    channel.resize(length);
}

/// The root mean square of the loudest stretch, as an ear would weigh it.
float LoudestLevel(Channel channel)
{
    CutBelow(channel, WEAK_BASS_HERTZ);
    double energy = 0.0;
    double mostEnergy = NOISE_FLOOR;
    for (std::size_t i = 0; i < channel.size(); ++i) {
        const float leaving = i < LOUDNESS_WINDOW ? 0.0f : channel[i - LOUDNESS_WINDOW];
        energy += channel[i] * channel[i] - leaving * leaving;
        mostEnergy = std::max(mostEnergy, energy);
    }
    return static_cast<float>(std::sqrt(mostEnergy / LOUDNESS_WINDOW));
}

/// The most that `channel` may be amplified by, to stay within both `loudness` and the peak limit.
float Headroom(const Channel& channel, float loudness)
{
    float peak = NOISE_FLOOR;
    for (const float value : channel) {
        peak = std::max(peak, std::abs(value));
    }
    return std::min(DecibelsToGain(loudness) / LoudestLevel(channel), PEAK_LIMIT / peak);
}

} // namespace

SoundSamples Synthesise(const SoundRecipe& recipe)
{
    std::vector<Channel> channels = MixTracks(recipe);
    float gain = INFINITE;
    for (Channel& channel : channels) {
        CutBelow(channel, RUMBLE_HERTZ);
        FadeEnd(channel);
        Wrap(channel, ToSamples(recipe.Length()));
        gain = std::min(gain, Headroom(channel, recipe.Loudness));
    }

    SoundSamples samples{.Channels = static_cast<int>(channels.size())};
    samples.Values.reserve(channels.size() * channels.front().size());
    for (std::size_t i = 0; i < channels.front().size(); ++i) {
        for (const Channel& channel : channels) {
            samples.Values.push_back(static_cast<std::int16_t>(RoundToInt(channel[i] * gain * INT16_MAX)));
        }
    }
    return samples;
}

} // namespace Engine
