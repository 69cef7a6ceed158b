/*
 * Picks a random clip and hands it to the AudioManager's pool; only the Play without arguments
 * moves the pitch on first.
 */
#include "torvelin/audio/AudioPlayer.h"

#include "engine/core/Random.h"
#include "torvelin/audio/AudioManager.h"

namespace Torvelin {

void AudioPlayer::Play()
{
    VaryPitch();
    Play(Volume, Pitch);
}

void AudioPlayer::Play(float pitch) { Play(Volume, pitch); }

void AudioPlayer::Play(float vol, float pitch) { AudioManager::PlayClip(Clip(), vol, pitch); }

// With no clips the null goes on to PlayClip, which logs an error and plays nothing.
Engine::AudioClip* AudioPlayer::Clip() const { return Clips.empty() ? nullptr : Engine::Random::Pick(Clips); }

} // namespace Torvelin
