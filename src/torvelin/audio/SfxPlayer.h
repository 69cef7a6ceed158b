#pragma once

#include "torvelin/audio/PitchVariation.h"
#include "torvelin/audio/SoundEffects.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Torvelin {

class SfxLibrary;

/// Plays one effect of the library on its object's audio source, adding a positional one if there is none.
class SfxPlayer final : public PitchVariation {
public:
    SfxLibrary* Library = nullptr;
    SoundEffects Effect = SoundEffects::Footstep;
    bool PlaySequential = false; ///< Takes the clips in turn instead of at random.
    float Cooldown = 0.1f;       ///< Seconds of game time after a sound in which requests are dropped.
    float Delay = 0.0f;          ///< Seconds of real time from the request to the sound.

    void Play();
    /// The clip the next play would use; null when the effect has none.
    Engine::AudioClip* Clip() const;

private:
    void Created() override;
    void Started() override;
    void PlayNow();

    Engine::Ref<Engine::AudioSource> _source;
    float _lastPlayTime = -Engine::INFINITE;
    int _lastClipIndex = 0;
};

} // namespace Torvelin
