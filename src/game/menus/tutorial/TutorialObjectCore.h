#pragma once

#include "engine/scene/Component.h"
#include "torvelin/hud/InfoBar.h"

namespace Engine {
class AudioClip;
}

namespace Game {

/// Base of a tutorial's objectives. One wakes when its step shows its object, gives its hint, and moves the tutorial on
/// when the player has done what it asks.
class TutorialObjectCore : public Engine::Component {
public:
    bool IsActivated = false; ///< Shown, and not yet met.
    bool HaveInfo = false;
    std::string InfoText;
    Torvelin::InfoBarIconType IconType = Torvelin::InfoBarIconType::Stop;
    float YPosition = 0.0f; ///< Of the info bar, 0..1 from the bottom of the screen.
    bool HaveAudio = false;
    Engine::AudioClip* AudioClip = nullptr;
    float AudioStartDelay = 0.0f; ///< Seconds of real time.
    /// After it has moved the tutorial on.
    Engine::Signal<> OnMet;

    /// On the audio source of its object or of the nearest parent that has one.
    void PlayAudio();

protected:
    TutorialObjectCore() = default;

    void Enabled() override;
    void Disabled() override;
    /// Moves the tutorial on, once an activation.
    void MoveOn();
};

/// Base of the objectives that look at every frame whether they are met.
class TutorialPollingObjective : public TutorialObjectCore {
public:
    /// Looks now, for wiring that cannot wait for the next frame.
    void Check();

private:
    virtual bool IsMet() = 0;
    void Update() override { Check(); }
};

} // namespace Game
