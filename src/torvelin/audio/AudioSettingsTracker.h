#pragma once

#include "torvelin/services/Singletons.h"

namespace Engine {
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
} // namespace Engine

namespace Torvelin {

class BoolRef;

/// Loads the player's two sound switches and keeps the mixer in step with them. Saving them is the settings rows' job.
/// One that created itself on first use has nothing wired, and does nothing.
class AudioSettingsTracker final : public TorvelinSingletonPersistent<AudioSettingsTracker> {
public:
    static constexpr const char* SFX_SAVE_KEY = "SfxOn";
    static constexpr const char* MUSIC_SAVE_KEY = "MusicOn";
    static constexpr const char* SFX_PARAMETER = "SfxVolume";
    static constexpr const char* MUSIC_PARAMETER = "MusicVolume";

    Engine::AudioMixerGroup* SfxGroup = nullptr;
    Engine::AudioMixerGroup* MusicGroup = nullptr;
    Engine::AudioMixer* MainMixer = nullptr;
    BoolRef* IsSfxEnabled = nullptr;
    BoolRef* IsMusicEnabled = nullptr;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    bool IsWired() const { return MainMixer && IsSfxEnabled && IsMusicEnabled; }
    void Apply();
};

/// Adds an idle, non-positional audio source that follows the sound-effects switch.
Engine::AudioSource& AddSfxSource(Engine::SceneObject& object);

} // namespace Torvelin
