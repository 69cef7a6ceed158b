#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class AudioClip;

/// How one sound is heard right now.
struct AudioMix {
    float Gain = 0.0f;
    float Pitch = 1.0f;
    float Pan = 0.0f; ///< -1..1, left to right.
    bool IsLooping = false;
};

/// An open output with Audio::VOICE_LIMIT channels, and the samples of the clips it plays. Private to engine/audio.
class AudioDevice {
public:
    enum class Kind { Speakers, Loopback };

    /// Null when there is no such output.
    static std::unique_ptr<AudioDevice> Open(Kind kind);

    virtual ~AudioDevice() = default;

    /// Has the clip synthesised in the background, if that has not happened yet.
    virtual void Prepare(const AudioClip& clip) = 0;
    /// Takes in what the background has finished; once a frame.
    virtual void Update() = 0;

    /// Plays the clip from `seconds` on and answers its channel; nothing while it is not synthesised or no channel is
    /// free. With every channel taken, one that is only ringing out is cut.
    virtual std::optional<int> Start(const AudioClip& clip, float seconds, const AudioMix& mix) = 0;
    virtual void SetMix(int channel, const AudioMix& mix) = 0;
    /// Gives the channel back, and lets it ring out unless it is `cut`.
    virtual void Release(int channel, bool cut) = 0;
    virtual void SetPaused(bool isPaused) = 0;
    /// See Audio::RenderLoopback.
    virtual std::vector<float> Render(float seconds) = 0;
};

} // namespace Engine
