/*
 * Plays a library effect in two stages. Play tests the clip and the cooldown, moves the pitch on
 * and schedules PlayNow, which makes the sound after the delay. The time of the last sound and the
 * place in the sequence change in PlayNow alone, so a dropped request affects neither.
 */
#include "torvelin/audio/SfxPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "torvelin/audio/AudioSettingsTracker.h"
#include "torvelin/audio/SfxLibrary.h"

namespace Torvelin {

using namespace Engine;

namespace {

constexpr std::string_view LIBRARY = "the sound player's Library";

} // namespace

void SfxPlayer::Play()
{
    if (Clip() == nullptr || Time::Now() - _lastPlayTime < Cooldown) {
        return;
    }
    VaryPitch();
    Tweens::DelayedCall(*this, Delay, [this] { PlayNow(); });
}

AudioClip* SfxPlayer::Clip() const
{
    const SfxLibrary& library = Require(Library, LIBRARY);
    if (!PlaySequential) {
        return library.GetRandomClip(Effect);
    }
    // The index may stem from another effect with more clips.
    const std::vector<AudioClip*>* clips = library.GetClips(Effect);
    // Index 4, left by an effect with five clips, reads clip 4 % 3 = 1 of an effect with three.
    return clips ? (*clips)[_lastClipIndex % std::ssize(*clips)] : nullptr;
}

void SfxPlayer::Created()
{
    _source = GetComponent<AudioSource>();
    if (!_source) {
        _source = AddSfxSource(GetObject());
        _source->IsPositional = true;
    }
    // This is for a source that was already on the object, which may be set to play by itself.
    _source->PlayOnCreation = false;
}

void SfxPlayer::Started()
{
    // The base notes the starting pitch here; without this call the pitch would fall back to 1
    // whatever was set.
    PitchVariation::Started();
    _source->MaxDistance = Require(Library, LIBRARY).MaxDistance;
    _source->Rolloff = AudioRolloff::Linear;
}

void SfxPlayer::PlayNow()
{
    // The clip is looked up afresh, since the effect may have changed during the delay and the
    // object may have been switched off.
    const AudioClip* clip = Clip();
    if (clip == nullptr || !_source || !GetObject().IsActiveInHierarchy()) {
        return;
    }
    _source->Pitch = Pitch;
    _source->PlayOneShot(clip, Volume);
    _lastPlayTime = Time::Now();
    if (PlaySequential) {
        // Clip() gave a clip just above, so GetClips has a list to return here.
        _lastClipIndex = (_lastClipIndex + 1) % static_cast<int>(Library->GetClips(Effect)->size());
    }
}

} // namespace Torvelin
