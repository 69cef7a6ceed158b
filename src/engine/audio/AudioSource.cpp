/*
 * Passes what a source or listener is asked on to the AudioSystem, which holds the running sounds;
 * the components keep only settings.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

namespace Engine {

void AudioSource::Play()
{
    if (Clip != nullptr && IsActiveAndEnabled()) {
        // Ending the old run first keeps a source to one clip of its own; its one-shots play on.
        AudioSystem::Get().StopOwnClip(*this);
        AudioSystem::Get().Start(*this, *Clip, false, 1.0f);
    }
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale)
{
    if (clip != nullptr && IsActiveAndEnabled()) {
        AudioSystem::Get().Start(*this, *clip, true, volumeScale);
    }
}

void AudioSource::Stop()
{
    AudioSystem::Get().StopOwnClip(*this);
    AudioSystem::Get().StopOneShots(*this);
}

bool AudioSource::IsPlaying() const { return AudioSystem::Get().IsPlaying(*this); }

void AudioSource::Enabled()
{
    if (PlayOnCreation) {
        Play();
    }
}

// One-shots are detached because they outlast the source's time in the scene.
void AudioSource::Disabled()
{
    AudioSystem::Get().StopOwnClip(*this);
    AudioSystem::Get().DetachOneShots(*this);
}

void AudioListener::Enabled() { AudioSystem::Get().Listeners.emplace_back(*this); }

// Erased by identity, so listeners may be disabled in any order.
void AudioListener::Disabled() { std::erase(AudioSystem::Get().Listeners, this); }

} // namespace Engine
