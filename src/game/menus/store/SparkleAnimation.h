#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class UiBlock2D;
}

namespace Game {

/// Lets the image on its object twinkle: it grows, shrinks away and waits a random while.
class SparkleAnimation final : public Engine::Component {
public:
    float GrowTime = 0.2f;
    float ShrinkTime = 0.2f;
    Engine::Vector2 DelayRange{1.0f, 3.0f}; ///< Seconds.

private:
    void Started() override;

    void AnimateAfterDelay();
    void Animate();

    Engine::Ref<Engine::UiBlock2D> _uiBlock2D;
    float _originalSize = 0.0f;
};

} // namespace Game
