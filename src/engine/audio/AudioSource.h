#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;

/// How a positional sound fades between its two distances.
enum class AudioRolloff {
    Inverse, ///< Half as loud at twice the distance, and no quieter beyond the maximum.
    Linear   ///< Evenly, down to silence at the maximum.
};

/// Plays clips, on real time: one of its own that may loop, and any number of one-shots on top.
/// Disabling it stops its own clip, while its one-shots ring out where they were.
class AudioSource final : public Component {
public:
    AudioClip* Clip = nullptr;
    AudioMixerGroup* Output = nullptr; ///< Without one, no fader applies.
    bool PlayOnCreation = true;        ///< Plays `Clip`, if there is one, whenever the source is enabled.
    bool Loop = false;
    bool Mute = false;
    float Volume = 1.0f; ///< 0..1.
    float Pitch = 1.0f;  ///< The playback speed. A one-shot keeps the one it began with.

    bool IsPositional = false; ///< Heard from its place, relative to the AudioListener.
    AudioRolloff Rolloff = AudioRolloff::Inverse;
    float MinDistance = 1.0f; ///< Full volume up to here.
    float MaxDistance = 500.0f;

    /// Starts `Clip` afresh. Like PlayOneShot, it does nothing without a clip or on a disabled source.
    void Play();
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);
    /// Ends its own clip and its one-shots.
    void Stop();
    /// Whether its own clip or a one-shot runs, audibly or not.
    bool IsPlaying() const;

    int Order() const override { return -100; }

private:
    void Enabled() override;
    void Disabled() override;
};

/// The ear that positional sources are heard from: the one enabled last. Without any, they sound from straight ahead.
class AudioListener final : public Component {
private:
    void Enabled() override;
    void Disabled() override;
};

} // namespace Engine
