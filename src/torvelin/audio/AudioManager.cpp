/*
 * Fills a pool of sound-effect sources once, at creation, and plays clips for callers that hold no
 * source themselves. The static PlayClip reaches the pool through the singleton, and does nothing
 * when there is no manager or its pool is empty.
 */
#include "torvelin/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "torvelin/audio/AudioSettingsTracker.h"
#include "torvelin/values/ReferenceValues.h"

namespace Torvelin {

using namespace Engine;

void AudioManager::PlayClip(AudioClip* clip, float volume, float pitch)
{
    if (clip == nullptr) {
        Log::Error("Audio clip is null");
        return;
    }
    const Ref<AudioManager> manager = Instance();
    if (!manager || manager->_audioSources.empty()) {
        return;
    }
    const auto& sources = manager->_audioSources;
    const auto free = std::ranges::find_if_not(sources, [](const auto& source) { return source->IsPlaying(); });
    // The empty test above is what makes front() valid here.
    AudioSource& source = free == sources.end() ? *sources.front() : **free;
    source.Clip = clip;
    source.Volume = volume;
    // A pooled source still carries its last caller's settings, so clip, volume and pitch are all
    // written anew.
    source.Pitch = pitch;
    source.Play();
}

void AudioManager::UpdateMute()
{
    const bool isOn = Require(IsOn, "the audio manager's IsOn").Value();
    for (const auto& source : _audioSources) {
        // PlayClip leaves Mute alone, so a muted pool stays muted through later plays.
        source->Mute = !isOn;
    }
}

void AudioManager::Created()
{
    TorvelinSingletonPersistent::Created();
    for (int i = 0; i < AudioSourcesPoolSize; ++i) {
        _audioSources.emplace_back(AddSfxSource(GetObject()));
    }
}

} // namespace Torvelin
