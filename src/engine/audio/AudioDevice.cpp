/*
 * Plays clips through OpenAL, either on the sound card or into memory. A recipe is turned into an
 * OpenAL buffer once per device: for speakers a queue makes it in the background and Update
 * collects it, while a loopback makes it inside Start. Start binds that buffer to one of a fixed
 * set of sources, and the index it answers is what SetMix and Release expect until the channel is
 * given back. A released channel may go on sounding, and is reused when nothing quieter is to be
 * had.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthesisQueue.h"
#include "engine/core/Math.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <fcntl.h>
#include <unistd.h>
#include <unordered_map>

namespace Engine {

namespace {

// Head-related filtering would colour every flat sound; the limiter keeps a pile-up of sounds from clipping.
constexpr ALCint SPEAKER_ATTRIBUTES[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
// Render sizes its vector for this format, two floats a frame, so the two have to change together.
constexpr ALCint LOOPBACK_ATTRIBUTES[] = {ALC_FREQUENCY,
                                          Audio::SAMPLE_RATE,
                                          ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          0};
constexpr ALuint NO_BUFFER = 0;

/// Discards standard error while it lives: on a machine without a sound card the drivers print a page of complaints.
class MutedStandardError {
public:
    // `_original` has saved the stream before this body runs, since member initialisers come
    // first.
    MutedStandardError()
    {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a saved copy the stream could not be put back, so it is then left as it is.
        if (_original >= 0 && nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
        }
        // Standard error holds /dev/null open through its own descriptor now.
        close(nowhere);
    }

    // A copy would restore and close the same descriptor a second time.
    MutedStandardError(const MutedStandardError&) = delete;

    ~MutedStandardError()
    {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    int _original = dup(STDERR_FILENO);
};

// The device is opened before `muted` is destroyed, so the muting covers the whole call.
ALCdevice* OpenSoundCard()
{
    const MutedStandardError muted;
    return alcOpenDevice(nullptr);
}

// Owns the device and context handed to it, along with the sources and buffers created in them.
class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(Kind kind, ALCdevice* device, ALCcontext* context) : _kind(kind), _device(device), _context(context)
    {
        // Sources are created in the current context, so this has to come first.
        alcMakeContextCurrent(context);
        // Distance is already part of each mix's gain; a position only pans.
        alDistanceModel(AL_NONE);
        for (Channel& channel : _channels) {
            alGenSources(1, &channel.Source);
        }
    }

    ~OpenAlDevice() override
    {
        // After the queue has stopped, Update moves the results still waiting into the map, so
        // that their buffers are deleted below as well.
        _synthesis.Stop();
        Update();
        // Sources go before buffers, because OpenAL refuses to delete a buffer that is still
        // attached to a source.
        for (const Channel& channel : _channels) {
            alDeleteSources(1, &channel.Source);
        }
        // A recipe that was never finished holds 0 here, which OpenAL ignores.
        for (const auto& [recipe, buffer] : _buffers) {
            alDeleteBuffers(1, &buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    void Prepare(const AudioClip& clip) override
    {
        // `emplace` reports true only for a new recipe, so it is queued once however often its
        // clips are prepared. A loopback skips this and leaves the work to BufferOf.
        if (_kind == Kind::Speakers && clip.Recipe() && _buffers.emplace(clip.Recipe(), NO_BUFFER).second) {
            _synthesis.Add(clip.Recipe());
        }
    }

    void Update() override
    {
        // Replaces NO_BUFFER in the map, after which a Start that answered nothing before can
        // succeed.
        while (const auto result = _synthesis.TakeResult()) {
            _buffers[result->Source] = result->Buffer;
        }
    }

    std::optional<int> Start(const AudioClip& clip, float seconds, const AudioMix& mix) override
    {
        const ALuint buffer = BufferOf(clip);
        // Without samples no channel is looked for, so a clip still in synthesis cuts off nothing.
        const std::optional<int> index = buffer == NO_BUFFER ? std::nullopt : FindChannel();
        if (!index) {
            return std::nullopt;
        }
        Channel& channel = _channels[*index];
        channel.IsTaken = true;
        // The channel may still be ringing out, and a playing source does not accept another
        // buffer.
        alSourceStop(channel.Source);
        alSourcei(channel.Source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(channel.Source, AL_SEC_OFFSET, seconds);
        SetMix(*index, mix);
        alSourcePlay(channel.Source);
        return index;
    }

    void SetMix(int channel, const AudioMix& mix) override
    {
        const ALuint source = _channels[channel].Source;
        alSourcef(source, AL_GAIN, mix.Gain);
        alSourcef(source, AL_PITCH, mix.Pitch);
        // Places the sound on a unit circle in front of the listener: pan 0 gives (0, 0, -1),
        // straight ahead, and pan 0.6 gives (0.6, 0, -0.8). The pan must stay within -1..1, or the
        // root is not a number.
        alSource3f(source, AL_POSITION, mix.Pan, 0.0f, -std::sqrt(1.0f - mix.Pan * mix.Pan));
        alSourcei(source, AL_LOOPING, mix.IsLooping ? AL_TRUE : AL_FALSE);
    }

    // An uncut source keeps playing while it counts as free, which is what FindChannel takes for
    // ringing. A looping sound has to be cut, since it would never end by itself.
    void Release(int channel, bool cut) override
    {
        _channels[channel].IsTaken = false;
        if (cut) {
            alSourceStop(_channels[channel].Source);
        }
    }

    void SetPaused(bool isPaused) override
    {
        // Callers may repeat the same state every frame; only a change reaches the sources.
        if (std::exchange(_isPaused, isPaused) == isPaused) {
            return;
        }
        for (const Channel& channel : _channels) {
            if (isPaused) {
                alSourcePause(channel.Source);
            } else if (channel.State() == AL_PAUSED) {
                // Only paused sources resume: playing a stopped one would start its old sound
                // again from the beginning.
                alSourcePlay(channel.Source);
            }
        }
    }

    std::vector<float> Render(float seconds) override
    {
        const int frames = RoundToInt(seconds * Audio::SAMPLE_RATE);
        if (_kind != Kind::Loopback || frames <= 0) {
            return {};
        }
        // Left and right samples alternate, so 100 frames need 200 floats.
        std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
        alcRenderSamplesSOFT(_device, samples.data(), frames);
        return samples;
    }

private:
    struct Channel {
        ALuint Source = 0;
        bool IsTaken = false;

        ALint State() const
        {
            // If the query fails, the source counts as stopped and therefore as free.
            ALint state = AL_STOPPED;
            alGetSourcei(Source, AL_SOURCE_STATE, &state);
            return state;
        }
    };

    // OpenAL copies the data, so `samples` may be gone afterwards. Anything but two channels is
    // taken as mono.
    static ALuint Upload(const SoundSamples& samples)
    {
        ALuint buffer = NO_BUFFER;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, samples.Channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.Values.data(),
                     static_cast<ALsizei>(samples.Values.size() * sizeof(std::int16_t)), Audio::SAMPLE_RATE);
        return buffer;
    }

    ALuint BufferOf(const AudioClip& clip)
    {
        if (!clip.Recipe()) {
            return NO_BUFFER;
        }
        // Queues a clip that nobody prepared; for a known one it does nothing.
        Prepare(clip);
        // On a loopback this lookup itself adds the recipe, with 0 as its buffer. Being a
        // reference, it lets the upload below land in the map.
        ALuint& buffer = _buffers[clip.Recipe()];
        if (buffer != NO_BUFFER) {
            return buffer;
        }
        if (_kind == Kind::Loopback) {
            // Here a mix that is the same every time matters more than a smooth frame.
            buffer = Upload(Synthesise(*clip.Recipe()));
        } else {
            _synthesis.Hurry(clip.Recipe());
        }
        return buffer;
    }

    // An idle channel wins over a ringing one, and a taken one is never chosen. With 0 taken, 1
    // ringing and 2 idle the answer is 2; were 2 taken too, it would be 1.
    std::optional<int> FindChannel() const
    {
        std::optional<int> ringing;
        for (int i = 0; i < Audio::VOICE_LIMIT; ++i) {
            if (_channels[i].IsTaken) {
                continue;
            }
            if (_channels[i].State() != AL_PLAYING) {
                return i;
            }
            ringing = i;
        }
        return ringing;
    }

    Kind _kind;
    ALCdevice* _device;
    ALCcontext* _context;
    std::array<Channel, Audio::VOICE_LIMIT> _channels;
    std::unordered_map<SynthesisQueue::Recipe, ALuint> _buffers; ///< NO_BUFFER while it is being synthesised.
    SynthesisQueue _synthesis{Upload};
    bool _isPaused = false;
};

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Kind kind)
{
    const bool isLoopback = kind == Kind::Loopback;
    ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSoundCard();
    if (device == nullptr) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, isLoopback ? LOOPBACK_ATTRIBUTES : SPEAKER_ATTRIBUTES);
    if (context == nullptr) {
        // No OpenAlDevice exists yet that would close it.
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlDevice>(kind, device, context);
}

} // namespace Engine
