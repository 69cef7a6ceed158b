#pragma once

#include "torvelin/audio/PitchVariation.h"

namespace Engine {
class AudioClip;
}

namespace Torvelin {

/// Plays one of its own clips through the AudioManager.
class AudioPlayer final : public PitchVariation {
public:
    std::vector<Engine::AudioClip*> Clips;

    void Play();
    // These two leave `Pitch` as it is.
    void Play(float pitch);
    void Play(float vol, float pitch);

    /// A random one of `Clips`; null when there are none.
    Engine::AudioClip* Clip() const;
};

} // namespace Torvelin
