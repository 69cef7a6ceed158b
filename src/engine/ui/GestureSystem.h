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

    // For what follows a finger anywhere rather than on a button, in place of reading the pointer: the same touches
    // reach it as reach a button, so that no settling panel is acted through.

    /// A press came down this frame, with gestures on and no settling panel keeping it.
    static bool WasPressed();
    /// That press came down on nothing, or on `block`'s own screen: on no panel over that screen.
    static bool WasPressedOnScreenOf(const UiBlock& block);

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
