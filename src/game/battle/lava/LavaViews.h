#pragma once

#include "engine/scene/Component.h"
#include "torvelin/services/Singletons.h"

namespace Engine {
class TextBlock;
}

namespace Torvelin {
class FloatRef;
}

namespace Game {

/// Hands the safe radius to the shaders.
class LavaShaderUpdater final : public Torvelin::TorvelinSingletonPersistent<LavaShaderUpdater> {
public:
    Torvelin::FloatRef* CurrentRadius = nullptr;

    void UpdateLavaRadius();

private:
    void Enabled() override;
    void Disabled() override;
};

/// The HUD's two lava clocks, of which wiring shows one at a time.
class ShrinkTimerUi final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> ShrinkingState;
    Engine::Ref<Engine::SceneObject> CooldownState;
    Engine::Ref<Engine::TextBlock> ShrinkTimerText;
    Engine::Ref<Engine::TextBlock> CooldownText;
    Torvelin::FloatRef* ShrinkCountdown = nullptr;      ///< Until the shrink ends.
    Torvelin::FloatRef* ShrinkStartCountdown = nullptr; ///< Until the next begins.

    void ShowCountdown() { ShowState(false); }
    void ShowShrinking() { ShowState(true); }

private:
    void Update() override;
    void ShowState(bool isShrinking);
};

} // namespace Game
