#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Scroller;
class UiBlock;
} // namespace Engine

namespace Game {

/// Scrolls a vertical scroller to a share of its range: 0 shows the content's start and 1 its end.
class VekaScrollHelper final : public Engine::Component {
public:
    float Percent = 0.0f; ///< A share for wiring to pass in; nothing here reads it.
    Engine::Ref<Engine::Scroller> Scroller;
    Engine::Ref<Engine::UiBlock> ContentBlock;

    void ScrollInstant(float percent) { ScrollToPercent(percent); }
    void ScrollToPercent(float percent);
    float GetCurrentScrollPercent() const;
    /// The player cannot scroll meanwhile, and another call is ignored. From past an end the scroller springs back.
    void ScrollAnimated(float percent);

private:
    float ScrollDistance() const;

    bool _isAutoScrolling = false;
};

} // namespace Game
