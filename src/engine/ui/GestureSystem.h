#pragma once

#include "engine/scene/FrameSystem.h"
#include "engine/ui/UiBlock.h"

namespace Engine {

class GestureRecognizer;
class Scroller;

/// Turns the primary pointer into presses, releases, clicks, cancels and scrolling.
class GestureSystem final : private FrameSystem {
public:
    GestureSystem() : FrameSystem(FrameStage::Gestures) {}

private:
    using GestureSignal = Signal<const Gesture&> UiBlock::*;

    void Run() override;
    void Press();
    void Hold();
    void Release();
    void CancelPress();
    void TryStartScrolling(Axis axis);
    /// How far the pointer is from there, in UI units.
    static Vector2 TravelFrom(Vector2 pixels);
    static void Raise(Ref<UiBlock> receiver, GestureSignal signal);

    Ref<UiBlock> _touched;
    Ref<GestureRecognizer> _pressed; ///< On the touched block, until its press ends.
    Ref<Scroller> _dragged;
    Vector2 _pressPosition;
    Vector2 _lastPosition;
};

} // namespace Engine
