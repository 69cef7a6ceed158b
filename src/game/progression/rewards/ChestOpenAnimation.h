#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
class UiBlock2D;
} // namespace Engine

namespace Game {

/// A chest that shakes, squashes and springs open each time it is enabled.
class ChestOpenAnimation final : public Engine::Component {
public:
    std::vector<Engine::Sprite*> ChestOpenSprites; ///< The first is the closed chest.
    Engine::Ref<Engine::UiBlock2D> UiBlock;
    Engine::Signal<> OnOpened;
    Engine::Signal<> OnReset;
    float OpenDelay = 2.0f;     ///< Seconds of game time until it opens.
    float ShakeDuration = 1.0f; ///< How many of those, at their end, it shakes.
    int FramesPerSecond = 24;

    void PlayAnimation();
    /// Closes the chest; a shake that has begun runs on.
    void ResetAnimation();

private:
    void Enabled() override { PlayAnimation(); }
    void Disabled() override { ResetAnimation(); }

    Engine::Routine Open();
};

} // namespace Game
