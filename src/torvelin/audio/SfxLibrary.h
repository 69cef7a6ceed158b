#pragma once

#include "engine/assets/Asset.h"
#include "torvelin/audio/SoundEffects.h"

#include <vector>

namespace Engine {
class AudioClip;
}

namespace Torvelin {

/// The clips of one effect.
struct SfxDetail {
    SoundEffects Effect = SoundEffects::Footstep;
    std::vector<Engine::AudioClip*> Clips;
};

/// Maps effect ids to clips. Asking for an effect without clips logs an error.
class SfxLibrary final : public Engine::Asset {
public:
    /// The name of the game's one library.
    static constexpr const char* RESOURCE_NAME = "Sfx Library";

    float MaxDistance = 15.0f;         ///< How far every SfxPlayer is heard.
    std::vector<SfxDetail> SfxDetails; ///< The first entry of an id wins.

    /// Null when the effect has no clips.
    Engine::AudioClip* GetRandomClip(SoundEffects effect) const;
    /// Null when the effect has no clips.
    const std::vector<Engine::AudioClip*>* GetClips(SoundEffects effect) const;
    /// An authoring step with nothing to do at run time.
    void UpdateEnums() {}
};

} // namespace Torvelin
