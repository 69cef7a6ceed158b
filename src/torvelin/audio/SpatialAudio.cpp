/*
 * Gives an object's audio sources their distances once at the start, and resets the listener's
 * rotation twice a frame.
 */
#include "torvelin/audio/SpatialAudio.h"

#include "engine/audio/AudioSource.h"

namespace Torvelin {

void AudioSourceDetails::Started()
{
    for (const auto& source : GetObject().GetComponents<Engine::AudioSource>()) {
        source->MinDistance = MinDistance;
        source->MaxDistance = MaxDistance;
    }
}

void AudioListenerRotation::Update() { GetTransform().SetRotation({}); }

// Something that turns the parent after Update would turn the listener too, so it is reset late in
// the frame as well.
void AudioListenerRotation::LateUpdate() { GetTransform().SetRotation({}); }

} // namespace Torvelin
