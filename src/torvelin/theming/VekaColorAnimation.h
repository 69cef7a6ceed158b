#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class UiBlock;
}

namespace Torvelin {

/// Tweens the colour of the block or text on its object when wiring asks.
class VekaColorAnimation final : public Engine::Component {
public:
    Engine::Color From;
    Engine::Color To;
    float Duration = 0.0f;
    float Delay = 0.0f;
    bool FromOnReset = true; ///< Otherwise it rests at To.

    void ResetColors();
    void PlayAnimation();

private:
    void Created() override;
    void Enabled() override { Rest(); }
    void Disabled() override { Rest(); }

    void Rest();
    void SetColor(Engine::Color color);

    Engine::Ref<Engine::UiBlock> _uiBlock;
    Engine::Tween _tween;
};

} // namespace Torvelin
