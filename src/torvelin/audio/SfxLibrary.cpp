/*
 * Searches the effect list for an id and returns its clips or a random one of them. Both lookups
 * go through GetClips, which logs the error.
 */
#include "torvelin/audio/SfxLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Torvelin {

using namespace Engine;

AudioClip* SfxLibrary::GetRandomClip(SoundEffects effect) const
{
    const std::vector<AudioClip*>* clips = GetClips(effect);
    return clips ? Random::Pick(*clips) : nullptr;
}

const std::vector<AudioClip*>* SfxLibrary::GetClips(SoundEffects effect) const
{
    const auto detail = std::ranges::find(SfxDetails, effect, &SfxDetail::Effect);
    // An empty list is turned away too, so callers may pick from the result or divide by its size.
    if (detail == SfxDetails.end() || detail->Clips.empty()) {
        Log::Error(Format("No clips found for effect {0}", EnumName(effect)), this);
        return nullptr;
    }
    // This points into SfxDetails, so it holds only until that list is changed.
    return &detail->Clips;
}

} // namespace Torvelin
