/*
 * Turns two saved on/off switches into mixer volumes. Created loads them and applies them once;
 * while enabled, a change of either switch runs Apply again, which writes both volumes.
 * AddSfxSource gives new sources the tracker's effects group as their output.
 */
#include "torvelin/audio/AudioSettingsTracker.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/save/SaveStore.h"
#include "torvelin/values/ReferenceValues.h"

namespace Torvelin {

using namespace Engine;

void AudioSettingsTracker::Created()
{
    TorvelinSingletonPersistent::Created();
    if (IsWired()) {
        // A switch that was never saved counts as on.
        IsSfxEnabled->SetValue(SaveStore::Load(SFX_SAVE_KEY, true));
        IsMusicEnabled->SetValue(SaveStore::Load(MUSIC_SAVE_KEY, true));
        // Applied directly, so the mixer gets the loaded state without relying on a change signal.
        Apply();
    }
}

void AudioSettingsTracker::Enabled()
{
    if (IsWired()) {
        IsSfxEnabled->OnValueChanged.Connect(*this, &AudioSettingsTracker::Apply);
        IsMusicEnabled->OnValueChanged.Connect(*this, &AudioSettingsTracker::Apply);
    }
}

void AudioSettingsTracker::Disabled()
{
    if (IsWired()) {
        IsSfxEnabled->OnValueChanged.Disconnect(*this, &AudioSettingsTracker::Apply);
        IsMusicEnabled->OnValueChanged.Disconnect(*this, &AudioSettingsTracker::Apply);
    }
}

void AudioSettingsTracker::Apply()
{
    // The volumes are in decibels, where 0 leaves the level unchanged; so 0 means on here.
    MainMixer->SetFloat(SFX_PARAMETER, IsSfxEnabled->Value() ? 0.0f : SILENT_DECIBELS);
    MainMixer->SetFloat(MUSIC_PARAMETER, IsMusicEnabled->Value() ? 0.0f : SILENT_DECIBELS);
}

AudioSource& AddSfxSource(SceneObject& object)
{
    const Ref<AudioSettingsTracker> settings = AudioSettingsTracker::Instance();
    auto& source = object.Add<AudioSource>();
    source.PlayOnCreation = false;
    // The group is taken once, now: a source added while there is no tracker gets none.
    source.Output = settings ? settings->SfxGroup : nullptr;
    return source;
}

} // namespace Torvelin
