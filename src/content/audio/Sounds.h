#pragma once

#include "torvelin/audio/SfxPlayer.h"

namespace Engine {
class AssetLoader;
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
} // namespace Engine

namespace Torvelin {
class BoolRef;
}

namespace Content {

/// The game's sound assets, and the two switches of the settings panel.
struct SoundAssets {
    Torvelin::SfxLibrary* Library = nullptr;
    Engine::AudioMixer* Mixer = nullptr;
    Engine::AudioMixerGroup* SfxGroup = nullptr;
    Engine::AudioMixerGroup* MusicGroup = nullptr;
    Engine::AudioClip* MenuTune = nullptr;
    Engine::AudioClip* BattleTune = nullptr;
    float WorldMinDistance = 1.0f; ///< World sounds are at full volume up to here.
    Torvelin::BoolRef* IsSfxEnabled = nullptr;
    Torvelin::BoolRef* IsMusicEnabled = nullptr;
};

const SoundAssets& Sounds();
/// Reads the recipes and the library, and checks that every effect has a clip.
void LoadSounds(Engine::AssetLoader& loader);

/// The source pool and the settings tracker, each on a root object of its own. For the first scene only.
void AddAudioServices();
/// A root object that loops a tune for as long as its scene lasts.
Engine::AudioSource& AddMusic(Engine::AudioClip* tune);
/// The ear for world sounds. It belongs on the player, not on the camera, which is further off than sounds carry.
void AddAudioListener(Engine::SceneObject& object);

/// A player that is heard the same everywhere: for screens and announcements. It sits on a new child of `object`, and
/// is silent if that is inactive a frame after the request.
Torvelin::SfxPlayer& AddUiSfx(Engine::SceneObject& object, Torvelin::SoundEffects effect);
/// The same, but heard from the object's place.
Torvelin::SfxPlayer& AddWorldSfx(Engine::SceneObject& object, Torvelin::SoundEffects effect);

} // namespace Content
