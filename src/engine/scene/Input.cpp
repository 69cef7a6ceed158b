/*
 * Turns the host's queued pointer events into one state per frame. Push appends to the queue,
 * BeginFrame moves events from there into the shared state, and the queries read what it left, so
 * their answers hold until the next BeginFrame.
 */
#include "engine/scene/Input.h"

#include "engine/core/Static.h"

#include <deque>

namespace Engine {

namespace {

struct PointerState {
    std::deque<PointerEvent> Queue;
    Vector2 Position;
    bool IsHeld = false;
    PointerEvent::Kind Change = PointerEvent::Kind::Move; ///< This frame's press or release; Move for neither.
};

Static<PointerState> pointer;

} // namespace

namespace Input {

void Push(const PointerEvent& event) { pointer->Queue.push_back(event); }

void BeginFrame()
{
    using Kind = PointerEvent::Kind;
    PointerState& state = *pointer;
    state.Change = Kind::Move;
    // Stops at the first press or release and leaves the rest queued: Move, Down, Up reads as
    // pressed in this frame and released in the next.
    while (!state.Queue.empty() && state.Change == Kind::Move) {
        const PointerEvent event = state.Queue.front();
        state.Queue.pop_front();
        if (event.What != Kind::Cancel) {
            state.Position = event.Position;
        }
        // A Down while held, or an Up or Cancel while not held, changes nothing.
        if (event.What != Kind::Move && (event.What == Kind::Down) != state.IsHeld) {
            state.IsHeld = !state.IsHeld;
            state.Change = event.What;
        }
    }
}

Vector2 PointerPosition() { return pointer->Position; }

bool IsPointerHeld() { return pointer->IsHeld; }

bool WasPointerPressed() { return pointer->Change == PointerEvent::Kind::Down; }

bool WasPointerReleased() { return pointer->Change == PointerEvent::Kind::Up || WasPointerCancelled(); }

bool WasPointerCancelled() { return pointer->Change == PointerEvent::Kind::Cancel; }

} // namespace Input

} // namespace Engine
