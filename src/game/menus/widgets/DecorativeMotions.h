#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class UiBlock2D;
}

namespace Game {

/// Drifts its object in a figure of eight about the place where it began.
class InfinitySymbolMovement final : public Engine::Component {
public:
    float Speed = 1.0f; ///< Radians a second.
    float XScale = 1.0f;
    float YScale = 1.0f;

    /// Works out the point on the figure without moving there.
    void SetPos();

private:
    void Created() override { _originalPosition = GetTransform().LocalPosition(); }
    void Update() override;

    float _t = 0.0f;
    Engine::Vector3 _offset;
    Engine::Vector3 _originalPosition;
};

/// Moves the tiled image of the block on its object along.
class ScrollingUiImage final : public Engine::Component {
public:
    float ScrollSpeed = 0.5f; ///< Tiles a second.
    Engine::Vector2 ScrollDirection;
    bool ActiveByDefault = true;

    void SetScrolling(bool isScrolling) { _isScrolling = isScrolling; }

private:
    void Created() override;
    void Update() override;

    bool _isScrolling = false;
    Engine::Ref<Engine::UiBlock2D> _image;
};

} // namespace Game
