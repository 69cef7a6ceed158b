#pragma once

#include "torvelin/services/Singletons.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Torvelin {

class BoolRef;

/// A pool of non-positional sources that any code can play a clip through.
class AudioManager final : public TorvelinSingletonPersistent<AudioManager> {
public:
    int AudioSourcesPoolSize = 8;
    BoolRef* IsOn = nullptr;

    /// Plays on the first free source. When all are busy, the first one's sound is cut.
    static void PlayClip(Engine::AudioClip* clip, float volume, float pitch);
    /// Mutes the pool exactly when `IsOn` is false.
    void UpdateMute();

private:
    void Created() override;

    std::vector<Engine::Ref<Engine::AudioSource>> _audioSources;
};

} // namespace Torvelin
