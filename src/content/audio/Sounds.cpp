/*
 * Reads the sound assets into one shared SoundAssets, from which the Add functions later copy
 * pointers into the components they create. LoadSounds therefore has to run before any of them.
 * Effects play through SfxGroup and music through MusicGroup, and each of the two has a switch of
 * its own.
 */
#include "content/audio/Sounds.h"

#include "engine/assets/AssetLoader.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Static.h"
#include "torvelin/audio/AudioManager.h"
#include "torvelin/audio/AudioSettingsTracker.h"
#include "torvelin/audio/SfxLibrary.h"
#include "torvelin/audio/SpatialAudio.h"
#include "torvelin/values/ReferenceValues.h"

namespace Content {

using namespace Engine;
using namespace Torvelin;

namespace {

Static<SoundAssets> sounds;

void ReadLibrary(const AssetNode& root)
{
    auto& library = root.Define<SfxLibrary>(SfxLibrary::RESOURCE_NAME);
    library.MaxDistance = root["MaxDistance"].PositiveFloat();
    const AssetNode details = root["SfxDetails"];
    // Goes by the enum and not by the file's keys, so SfxDetails gets one entry per effect, in the
    // enum's order.
    for (const SoundEffects effect : EnumValues<SoundEffects>()) {
        const AssetNode clips = details[EnumName(effect)];
        library.SfxDetails.push_back({effect, clips.References<AudioClip>()});
        // An empty list holds no bad reference that could be reported, so it needs this check of
        // its own.
        if (clips.IsList()) {
            clips.Check(!clips.Items().empty(), "at least one clip");
        }
    }
    sounds->Library = &library;
}

AudioMixerGroup* ReadGroup(const AssetNode& node, std::string_view parameter)
{
    auto* group = node.Reference<AudioMixerGroup>();
    // A null group skips the comparison, which would otherwise read through the null pointer. A
    // group that is there must expose the parameter that AudioSettingsTracker names for it, or its
    // file is reported at load.
    node.Check(!group || group->VolumeParameter == parameter, Format("a group that exposes \"{}\"", parameter));
    return group;
}

void ReadSetup(const AssetNode& root)
{
    sounds->Mixer = root["Mixer"].Reference<AudioMixer>();
    sounds->SfxGroup = ReadGroup(root["SfxGroup"], AudioSettingsTracker::SFX_PARAMETER);
    sounds->MusicGroup = ReadGroup(root["MusicGroup"], AudioSettingsTracker::MUSIC_PARAMETER);
    sounds->MenuTune = root["MenuTune"].Reference<AudioClip>();
    sounds->BattleTune = root["BattleTune"].Reference<AudioClip>();
    sounds->WorldMinDistance = root["WorldMinDistance"].PositiveFloat();
}

// Each sound gets a child object with its own source and player, so one object can carry several
// sounds with separate volume, pitch and cooldown. UI and world sounds differ here only in
// IsPositional.
SfxPlayer& AddSfx(SceneObject& object, SoundEffects effect, bool isPositional)
{
    SceneObject& child = object.AddChild(Format("{} Sfx", EnumName(effect)));
    auto& source = child.Add<AudioSource>();
    source.Output = sounds->SfxGroup;
    source.IsPositional = isPositional;
    source.MinDistance = sounds->WorldMinDistance;

    auto& player = child.Add<SfxPlayer>();
    player.Library = sounds->Library;
    player.Effect = effect;
    return player;
}

} // namespace

const SoundAssets& Sounds() { return *sounds; }

void LoadSounds(AssetLoader& loader)
{
    LoadAudioAssets(loader);
    loader.ReadFile("data/sfx_library.json", ReadLibrary);
    loader.ReadFile("data/sound.json", ReadSetup);
    // The switches are created in code and start as on. The tracker and the manager get these same
    // objects, so a change made through one pointer is seen by both.
    sounds->IsSfxEnabled = &Assets::Add<BoolRef>("IsSfxEnabled", true);
    sounds->IsMusicEnabled = &Assets::Add<BoolRef>("IsMusicEnabled", true);
}

void AddAudioServices()
{
    Build("AudioSettingsTracker", [](SceneObject& object) {
        auto& tracker = object.Add<AudioSettingsTracker>();
        tracker.SfxGroup = sounds->SfxGroup;
        tracker.MusicGroup = sounds->MusicGroup;
        tracker.MainMixer = sounds->Mixer;
        tracker.IsSfxEnabled = sounds->IsSfxEnabled;
        tracker.IsMusicEnabled = sounds->IsMusicEnabled;
    });
    Build("AudioManager", [](SceneObject& object) {
        auto& manager = object.Add<AudioManager>();
        manager.IsOn = sounds->IsSfxEnabled;
        // The manager follows the switch for effects alone; the one for music goes only to the
        // tracker. IsOn must be assigned before this line, which reaches the signal through it.
        manager.IsOn->OnValueChanged.Connect(manager, &AudioManager::UpdateMute);
    });
}

AudioSource& AddMusic(AudioClip* tune)
{
    const auto build = [tune](SceneObject& object) {
        auto& source = object.Add<AudioSource>();
        source.Clip = tune;
        source.Output = sounds->MusicGroup;
        source.Loop = true;
    };
    // Build returns the new object, and the source is fetched from it again because the callback
    // has no way to return it.
    return *Build("Music", build).GetComponent<AudioSource>();
}

void AddAudioListener(SceneObject& object)
{
    SceneObject& ear = object.AddChild("Audio Listener");
    ear.Add<AudioListener>();
    ear.Add<AudioListenerRotation>();
}

SfxPlayer& AddUiSfx(SceneObject& object, SoundEffects effect) { return AddSfx(object, effect, false); }

SfxPlayer& AddWorldSfx(SceneObject& object, SoundEffects effect) { return AddSfx(object, effect, true); }

} // namespace Content
