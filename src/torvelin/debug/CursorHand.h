#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Sprite;
class UiBlock;
class UiBlock2D;
} // namespace Engine

namespace Torvelin {

/// Draws a hand that follows the pointer, for recordings.
class CursorHand final : public Engine::Component {
public:
    Engine::Ref<Engine::UiBlock2D> CursorImage;
    const Engine::Sprite* Default = nullptr;
    const Engine::Sprite* Tapped = nullptr;
    Engine::Ref<Engine::UiBlock> CursorParent; ///< Anchor it to the lower left corner of a full-screen block.

private:
    void Created() override;
    void Update() override;

    Engine::Ref<Engine::Camera> _uiCamera; ///< The first camera stacked on the main one, or the main one.
};

} // namespace Torvelin
