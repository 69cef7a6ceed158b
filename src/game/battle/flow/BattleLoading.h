#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class TextBlock;
}

namespace Torvelin {
class IntRef;
}

namespace Game {

/// Sends the player from the menu through the loading scene to an arena.
class BattleSceneLoader final : public Engine::Component {
public:
    int BattleLoadSceneIndex = 2;
    int NextSceneIndex = 2;                        ///< The arena.
    Torvelin::IntRef* NextSceneIndexRef = nullptr; ///< Hands the arena to the loading scene.

    void LoadScene();
};

/// Loads an arena behind an animated text.
class BattleLoadingScreen final : public Engine::Component {
public:
    /// Seconds of game time. The arena is not held back for them.
    static constexpr float MIN_LOADING_TIME = 4.0f;
    /// Seconds of real time before the load begins.
    static constexpr float DELAY = 3.0f;

    Torvelin::IntRef* NextSceneIndex = nullptr;
    Engine::Ref<Engine::TextBlock> LoadingText;

private:
    void Enabled() override;
    void Update() override;
    Engine::Routine LoadArena();
};

} // namespace Game
