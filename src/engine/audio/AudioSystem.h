#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Signal.h"
#include "engine/scene/FrameSystem.h"

namespace Engine {

/// Keeps the time of every running sound and, when there is a device, puts the most audible ones on its channels.
/// What the game can ask never depends on the device. Private to engine/audio.
class AudioSystem final : public FrameSystem, public Object {
public:
    Signal<const AudioClip&, const AudioSource&> OnClipPlayed;
    std::vector<Ref<AudioListener>> Listeners; ///< The enabled ones, oldest first.

    static AudioSystem& Get();

    AudioSystem();

    bool Open(AudioDevice::Kind kind);
    AudioDevice* Device() const { return _device.get(); }

    void Start(const AudioSource& source, const AudioClip& clip, bool isOneShot, float volumeScale);
    void StopOwnClip(const AudioSource& source);
    void StopOneShots(const AudioSource& source);
    /// Lets the source's one-shots finish without it, as they are heard now.
    void DetachOneShots(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

private:
    /// One running sound.
    struct Voice {
        Ref<const AudioSource> Source; ///< Empty once detached.
        const AudioClip* Clip = nullptr;
        bool IsOneShot = false;
        float VolumeScale = 1.0f;
        float Position = 0.0f; ///< Seconds into the clip.
        AudioMix Mix;
        std::optional<int> Channel;
    };

    void Run() override;
    void PrepareNewClips();
    void AdvanceVoices();
    void AssignChannels();
    void Remix(Voice& voice) const;
    void Stop(const AudioSource& source, bool oneShots);
    void ReleaseChannel(Voice& voice, bool cut);
    void FollowPause();

    std::vector<Voice> _voices;
    std::unique_ptr<AudioDevice> _device;
    std::size_t _assetsSeen = 0;
};

} // namespace Engine
