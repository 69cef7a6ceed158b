/*
 * Keeps a list of voices, one for each running sound, and moves them on by real time whether or
 * not a device is open. Each frame Run works out how every voice is heard, lets the device take in
 * finished samples, shares out the channels and then advances the time. A voice thus lives on
 * without a channel when it is silent, outranked or not yet synthesised, and may get one later.
 * Channels belong to the device, so a voice has to give its own back before it is erased or the
 * device is replaced.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"

#include <ranges>

namespace Engine {

namespace {

constexpr float MIN_PITCH = 0.05f;
constexpr float MAX_PITCH = 8.0f;
/// Panning treats a sound as if it were this far in front, so that one passing close by does not jump from ear to ear.
constexpr float PAN_DEPTH = 12.0f;
/// Seconds. A sound that gets its channel within this time is still played from its beginning.
constexpr float LATE_START = 0.15f;

Static<AudioSystem> instance;

// Zero and negative pitches end up at the minimum, so a voice always moves forward and one that
// does not loop comes to an end.
float PitchOf(const AudioSource& source)
{
    return source.Pitch > MIN_PITCH ? std::min(source.Pitch, MAX_PITCH) : MIN_PITCH;
}

// With distances 1 and 5, a sound at distance 4 gets 1/4 by Inverse and also 1/4 by Linear, but at
// 10 it gets 1/5 and 0. A maximum below the minimum does no harm: the clamp holds Inverse at 1,
// and Linear gives 0.
float DistanceGain(const AudioSource& source, float distance)
{
    if (distance <= source.MinDistance) {
        return 1.0f;
    }
    if (source.Rolloff == AudioRolloff::Inverse) {
        return Clamp01(source.MinDistance / std::min(distance, source.MaxDistance));
    }
    return distance < source.MaxDistance ? InverseLerp(source.MaxDistance, source.MinDistance, distance) : 0.0f;
}

} // namespace

AudioSystem& AudioSystem::Get() { return *instance; }

AudioSystem::AudioSystem() : FrameSystem(FrameStage::Audio)
{
    // A paused application may run no more frames.
    Application::Current().OnSuspending.Connect(*this, &AudioSystem::FollowPause);
}

bool AudioSystem::Open(AudioDevice::Kind kind)
{
    // The channel numbers mean nothing to the next device. The voices themselves stay, and
    // AssignChannels gives them new channels.
    for (Voice& voice : _voices) {
        ReleaseChannel(voice, true);
    }
    // Only one device can be current, so the old one closes first.
    _device.reset();
    _device = AudioDevice::Open(kind);
    // A new device has no samples, so every clip has to be prepared again.
    _assetsSeen = 0;
    return _device != nullptr;
}

// The voice begins silent and without a channel; the next Run mixes it and tries to play it. The
// pitch set here is the one a one-shot keeps. The clip is held by plain pointer and must outlive
// the voice.
void AudioSystem::Start(const AudioSource& source, const AudioClip& clip, bool isOneShot, float volumeScale)
{
    _voices.push_back({.Source = source,
                       .Clip = &clip,
                       .IsOneShot = isOneShot,
                       .VolumeScale = volumeScale,
                       .Mix = {.Pitch = PitchOf(source)}});
    OnClipPlayed.Invoke(clip, source);
}

void AudioSystem::StopOwnClip(const AudioSource& source) { Stop(source, false); }

void AudioSystem::StopOneShots(const AudioSource& source) { Stop(source, true); }

void AudioSystem::DetachOneShots(const AudioSource& source)
{
    for (Voice& voice : _voices) {
        if (voice.IsOneShot && voice.Source == &source) {
            // One last mix while the source can still be read; without a source Remix leaves the
            // voice alone from then on.
            Remix(voice);
            voice.Source = nullptr;
        }
    }
}

bool AudioSystem::IsPlaying(const AudioSource& source) const
{
    return std::ranges::any_of(_voices, [&source](const Voice& voice) { return voice.Source == &source; });
}

void AudioSystem::Run()
{
    // Comes before the return, so that the device hears of the pause too. While paused, no voice
    // moves on.
    FollowPause();
    if (Application::Current().IsPaused()) {
        return;
    }
    // Mixing comes first because AssignChannels ranks voices by the result, and advancing comes
    // last so that a new voice is offered a channel at position 0.
    for (Voice& voice : _voices) {
        Remix(voice);
    }
    if (_device) {
        PrepareNewClips();
        _device->Update();
        AssignChannels();
    }
    AdvanceVoices();
}

void AudioSystem::PrepareNewClips()
{
    const auto& assets = Assets::Everything();
    // Looks only at what was added since the last frame, counting on new assets joining at the end
    // of the list.
    for (; _assetsSeen < assets.size(); ++_assetsSeen) {
        if (const auto* clip = dynamic_cast<const AudioClip*>(assets[_assetsSeen].get())) {
            _device->Prepare(*clip);
        }
    }
}

void AudioSystem::AdvanceVoices()
{
    const auto hasEnded = [](const Voice& voice) {
        return !voice.Mix.IsLooping && voice.Position >= voice.Clip->Length();
    };
    for (Voice& voice : _voices) {
        // Position counts seconds of the clip, not of the clock: at pitch 2 a clip of 3 seconds is
        // over after 1.5.
        voice.Position += Time::RealDelta() * voice.Mix.Pitch;
        // A loop of 2 seconds that reaches 2.3 goes on at 0.3. One without length has nothing to
        // wrap around.
        if (voice.Mix.IsLooping && voice.Clip->Length() > 0.0f) {
            voice.Position = Repeat(voice.Position, voice.Clip->Length());
        }
        if (hasEnded(voice)) {
            // The device's clock runs a little behind the frames'.
            ReleaseChannel(voice, false);
        }
    }
    // The same test as above, so each voice erased here has already given its channel back.
    std::erase_if(_voices, hasEnded);
}

void AudioSystem::AssignChannels()
{
    if (std::ssize(_voices) > Audio::VOICE_LIMIT) {
        // Loops rank before all others, then louder before quieter: a loop at gain 0.1 beats a
        // one-shot at 0.9. The sort is stable, so equally loud voices do not take channels from
        // each other frame after frame.
        std::ranges::stable_sort(_voices, std::greater(),
                                 [](const Voice& voice) { return std::pair(voice.Mix.IsLooping, voice.Mix.Gain); });
    }
    // The outranked voices let go first, which frees their channels for the loop below.
    for (Voice& voice : _voices | std::views::drop(Audio::VOICE_LIMIT)) {
        ReleaseChannel(voice, true);
    }
    for (Voice& voice : _voices | std::views::take(Audio::VOICE_LIMIT)) {
        if (voice.Channel) {
            _device->SetMix(*voice.Channel, voice.Mix);
        } else if (voice.Mix.Gain > 0.0f) {
            // A one-shot whose samples were ready at position 0.1 still plays from 0; at 0.4 it
            // joins at 0.4, in step with its voice. A loop starts from the top at any position.
            const bool fromBeginning = voice.Mix.IsLooping || voice.Position < LATE_START;
            // Start may answer nothing, and then the voice asks again next frame.
            voice.Channel = _device->Start(*voice.Clip, fromBeginning ? 0.0f : voice.Position, voice.Mix);
        }
    }
}

void AudioSystem::Remix(Voice& voice) const
{
    const AudioSource* source = voice.Source.Get();
    if (source == nullptr) {
        return;
    }
    // Pitch and looping decide when a voice ends, so they are updated even without a device; gain
    // and pan are not needed then.
    if (!voice.IsOneShot) {
        voice.Mix.Pitch = PitchOf(*source);
        voice.Mix.IsLooping = source->Loop;
    }
    if (!_device) {
        return;
    }

    const float fader = source->Output ? DecibelsToGain(source->Output->Decibels) : 1.0f;
    // The clamp covers the source's own volume only, so a fader above 0 dB can still lift the gain
    // past 1.
    voice.Mix.Gain = source->Mute ? 0.0f : Clamp01(source->Volume * voice.VolumeScale) * fader;
    voice.Mix.Pan = 0.0f;
    if (source->IsPositional && !Listeners.empty()) {
        const Transform& ear = Listeners.back()->GetTransform();
        const Vector3 offset = source->GetTransform().Position() - ear.Position();
        const float aside = Dot(offset, ear.Right());
        voice.Mix.Gain *= DistanceGain(*source, offset.Length());
        // 12 units to the right give 12 / hypot(12, 12), about 0.71, and 1 unit gives about 0.08.
        // The result stays within the -1..1 that the device needs.
        voice.Mix.Pan = aside / std::hypot(aside, PAN_DEPTH);
    }
}

void AudioSystem::Stop(const AudioSource& source, bool oneShots)
{
    // A detached voice has no source and so matches none; it can no longer be stopped from here.
    const auto isStopped = [&](const Voice& voice) { return voice.IsOneShot == oneShots && voice.Source == &source; };
    for (Voice& voice : _voices | std::views::filter(isStopped)) {
        ReleaseChannel(voice, true);
    }
    std::erase_if(_voices, isStopped);
}

// A voice holds a channel only while a device is open, so `_device` needs no check of its own.
// Clearing the number keeps a channel from being released twice.
void AudioSystem::ReleaseChannel(Voice& voice, bool cut)
{
    if (voice.Channel) {
        _device->Release(*voice.Channel, cut);
        voice.Channel.reset();
    }
}

// Called on suspending as well as from Run, since no frame may follow to pass the pause on.
void AudioSystem::FollowPause()
{
    if (_device) {
        _device->SetPaused(Application::Current().IsPaused());
    }
}

bool Audio::OpenSpeakers()
{
    if (AudioSystem::Get().Open(AudioDevice::Kind::Speakers)) {
        return true;
    }
    Log::Warning("No sound device could be opened, so there will be no sound");
    return false;
}

bool Audio::OpenLoopback() { return AudioSystem::Get().Open(AudioDevice::Kind::Loopback); }

std::vector<float> Audio::RenderLoopback(float seconds)
{
    AudioDevice* device = AudioSystem::Get().Device();
    return device ? device->Render(seconds) : std::vector<float>();
}

Signal<const AudioClip&, const AudioSource&>& Audio::OnClipPlayed() { return AudioSystem::Get().OnClipPlayed; }

} // namespace Engine
