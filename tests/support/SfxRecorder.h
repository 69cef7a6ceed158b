#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "torvelin/audio/SfxLibrary.h"
#include "torvelin/audio/SfxPlayer.h"

#include <algorithm>

namespace Testing {

/// Installs a sound library with one silent clip an effect, and notes what is played. For the layers above the engine.
/// An SfxPlayer sounds at the tween stage after its Play, so step a frame before asking.
class SfxRecorder : public Engine::Object {
public:
    Torvelin::SfxLibrary& Library = Engine::Assets::Add<Torvelin::SfxLibrary>(Torvelin::SfxLibrary::RESOURCE_NAME);
    /// The clips' names, in order. The library's are named as their effects.
    std::vector<std::string> Played;

    SfxRecorder()
    {
        for (const auto effect : Engine::EnumValues<Torvelin::SoundEffects>()) {
            auto& clip = Engine::Assets::Add<Engine::AudioClip>(std::string(Engine::EnumName(effect)));
            Library.SfxDetails.push_back({effect, {&clip}});
        }
        Engine::Audio::OnClipPlayed().Connect(*this, [this](const Engine::AudioClip& clip, const Engine::AudioSource&) {
            Played.push_back(clip.AssetName);
        });
    }

    Torvelin::SfxPlayer& AddPlayer(Engine::SceneObject& object, Torvelin::SoundEffects effect)
    {
        auto& player = object.Add<Torvelin::SfxPlayer>();
        player.Library = &Library;
        player.Effect = effect;
        return player;
    }

    int Count(Torvelin::SoundEffects effect) const
    {
        return static_cast<int>(std::ranges::count(Played, Engine::EnumName(effect)));
    }
};

} // namespace Testing
