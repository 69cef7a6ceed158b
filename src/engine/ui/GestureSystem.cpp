/*
 * Follows one touch of the pointer from press to release, a step each frame. Press picks the
 * touched block and stops gliding scrollers; Hold watches how far the finger travels and may hand
 * the touch to a scroller, which cancels the press; Release ends both and decides on the click.
 * The touched block outlives a cancelled press, so that a scroller can still take over. The static
 * queries read the record of the press, which each run starts afresh.
 */
#include "engine/ui/GestureSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/scene/Input.h"
#include "engine/ui/GestureRecognizer.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/UiQueries.h"

namespace Engine {

namespace {

/// UI units that a finger may wander and still be tapping.
constexpr float DRAG_THRESHOLD = 30.0f;

/// This frame's press, if the UI let it in.
struct FramePress {
    bool IsLetIn = false;
    Ref<UiBlock> Touched; ///< The topmost block that took it, if any.
};

Static<FramePress> framePress;

/// The enabled scrollers on and above a block, nearest first.
std::vector<Ref<Scroller>> ScrollersAbove(const UiBlock* block)
{
    std::vector<Ref<Scroller>> scrollers;
    for (; block != nullptr; block = block->ParentBlock()) {
        const Ref<Scroller> scroller = block->GetComponent<Scroller>();
        if (scroller && scroller->IsActiveAndEnabled()) {
            scrollers.push_back(scroller);
        }
    }
    return scrollers;
}

} // namespace

bool GestureSystem::WasPressed() { return framePress->IsLetIn; }

bool GestureSystem::WasPressedOnScreenOf(const UiBlock& block)
{
    if (!framePress->IsLetIn) {
        return false;
    }
    const auto rootOf = [](const UiBlock* above) {
        while (above->ParentBlock() != nullptr) {
            above = above->ParentBlock();
        }
        return above;
    };
    return !framePress->Touched || rootOf(framePress->Touched.Get()) == rootOf(&block);
}

void GestureSystem::Run()
{
    *framePress = {};
    if (Input::WasPointerPressed()) {
        Press();
    } else if (_touched || _dragged) {
        // Hold comes first even on the last frame, so that its movement can still scroll or cancel
        // the press.
        Hold();
        if (!Input::IsPointerHeld()) {
            Release();
        }
    }
}

void GestureSystem::Press()
{
    if (!InputEventSystem::AreGesturesOn()) {
        return;
    }
    _pressPosition = _lastPosition = Input::PointerPosition();
    // A settling panel takes the touch only to keep it, even a panel that is itself a button.
    const UiQueries::Touch touch = UiQueries::TouchAt(_pressPosition);
    // With no touched block, Run ignores the touch until the next press.
    _touched = touch.IsKept ? nullptr : touch.Block;
    if (touch.IsKept) {
        return;
    }
    *framePress = {.IsLetIn = true, .Touched = _touched};
    bool stoppedGlide = false;
    for (const Ref<Scroller>& scroller : ScrollersAbove(_touched.Get())) {
        // Not short-circuited, so each scroller above is caught. A touch that stops one is no
        // press, but may still drag.
        stoppedGlide |= scroller->Catch();
    }
    const Ref<GestureRecognizer> recognizer = _touched ? _touched->GetComponent<GestureRecognizer>() : nullptr;
    if (stoppedGlide || !recognizer || !recognizer->IsActiveAndEnabled()) {
        return;
    }
    _pressed = recognizer;
    Raise(_touched, &UiBlock::OnPress);
    // Tested again, since an OnPress handler may have destroyed the recogniser.
    if (recognizer && recognizer->ClickBehavior == ClickBehavior::OnPress) {
        Raise(_touched, &UiBlock::OnClick);
    }
}

void GestureSystem::Hold()
{
    if (_pressed && (!_pressed->IsActiveAndEnabled() || Input::WasPointerCancelled())) {
        CancelPress();
    }
    if (!_dragged) {
        const Vector2 travel = TravelFrom(_pressPosition);
        // The longer way goes first: for a travel of (40, 35) X is tried, then Y if no scroller
        // took X.
        const Axis mainAxis = std::abs(travel.X) > std::abs(travel.Y) ? Axis::X : Axis::Y;
        for (const Axis axis : {mainAxis, Across(mainAxis)}) {
            if (!_dragged && std::abs(Along(travel, axis)) > DRAG_THRESHOLD) {
                TryStartScrolling(axis);
            }
        }
    }
    if (_dragged && _dragged->IsDragging()) {
        const AutoLayout& layout = _dragged->Block().Layout();
        // Only the movement since the last frame is passed on, not the earlier travel up to the
        // threshold. In a top to bottom column Direction is -1, so +10 units on Y become -10.
        _dragged->Drag(Along(TravelFrom(_lastPosition), layout.Axis) * layout.Direction());
    }
    _lastPosition = Input::PointerPosition();
}

void GestureSystem::TryStartScrolling(Axis axis)
{
    // This claim lasts only as long as the press; once that is cancelled, the axis is free for
    // scrollers.
    if (_pressed && (axis == Axis::X ? _pressed->DraggableX : _pressed->DraggableY)) {
        return;
    }
    // The nearest scroller on this axis wins, so a row inside a column leaves vertical drags to
    // the column.
    for (const Ref<Scroller>& scroller : ScrollersAbove(_touched.Get())) {
        if (scroller->Block().Layout().Axis == axis) {
            _dragged = scroller;
            _dragged->BeginDrag();
            CancelPress();
            return;
        }
    }
}

void GestureSystem::Release()
{
    // Taken out of the members before any handler runs, so the touch is over whatever a handler
    // does.
    const Ref<UiBlock> touched = std::exchange(_touched, nullptr);
    const Ref<GestureRecognizer> pressed = std::exchange(_pressed, nullptr);
    if (const Ref<Scroller> dragged = std::exchange(_dragged, nullptr)) {
        dragged->EndDrag();
    }
    if (!pressed || !touched) {
        return;
    }
    // A button that shrinks or slides away under a still finger is clicked all the same.
    const bool isStillOver = TravelFrom(_pressPosition).Length() <= DRAG_THRESHOLD ||
                             UiQueries::HitTest(Input::PointerPosition()) == touched;
    // Whether the finger is still over the block is settled before this, as a handler may move
    // blocks.
    Raise(touched, &UiBlock::OnRelease);
    if (isStillOver && pressed && pressed->IsActiveAndEnabled() && pressed->ClickBehavior == ClickBehavior::OnRelease) {
        Raise(touched, &UiBlock::OnClick);
    }
}

void GestureSystem::CancelPress()
{
    // The exchange lets a press be cancelled only once, and leaves Release no press to click.
    if (std::exchange(_pressed, nullptr)) {
        Raise(_touched, &UiBlock::OnCancel);
    }
}

Vector2 GestureSystem::TravelFrom(Vector2 pixels)
{
    return (Input::PointerPosition() - pixels) / ScreenSpace::PixelsPerUnit();
}

void GestureSystem::Raise(Ref<UiBlock> receiver, GestureSignal signal)
{
    // Gathered first, since a handler may rearrange the tree.
    std::vector<Ref<UiBlock>> path;
    for (UiBlock* block = receiver.Get(); block != nullptr; block = block->ParentBlock()) {
        // The receiver passes even with a recogniser of its own; the next one above ends the path.
        if (!path.empty() && block->GetComponent<GestureRecognizer>()) {
            break;
        }
        path.emplace_back(block);
    }
    const Gesture gesture{receiver, Input::PointerPosition()};
    for (const Ref<UiBlock>& block : path) {
        if (block) {
            Guarded(block.Get(), [&] { ((*block).*signal).Invoke(gesture); });
        }
    }
}

} // namespace Engine
