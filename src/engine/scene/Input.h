#pragma once

#include "engine/core/Vector.h"

namespace Engine {

/// What the host saw the primary pointer do: the finger, or the mouse with its left button.
struct PointerEvent {
    enum class Kind { Move, Down, Up, Cancel };

    Kind What = Kind::Move;
    Vector2 Position; ///< Screen pixels from the lower left corner.
};

/// The primary pointer as it stands in this frame.
namespace Input {

/// Queues an event. A frame takes at most one press or release, so even the quickest tap is seen held for a frame.
void Push(const PointerEvent& event);
/// Takes this frame's events from the queue; the frame loop calls it.
void BeginFrame();

/// Screen pixels from the lower left corner.
Vector2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
/// Also true when the press was cancelled.
bool WasPointerReleased();
/// The system took the pointer away, as on focus loss: the press ends, but it is no click.
bool WasPointerCancelled();

} // namespace Input

} // namespace Engine
