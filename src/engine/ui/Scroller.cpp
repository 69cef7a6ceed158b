/*
 * Turns finger movement into a layout offset with inertia. While a drag lasts, Drag writes the
 * offset and tracks a smoothed speed; once EndDrag clears the flag, Update spends that speed on a
 * glide or springs the content back to the nearer end. SetOffset remembers the value it writes,
 * which lets Update notice an offset set by other code.
 */
#include "engine/ui/Scroller.h"

#include "engine/scene/Time.h"
#include "engine/ui/BlockLayout.h"

namespace Engine {

namespace {

// Rates are per second of real time, speeds UI units a second.
constexpr float GLIDE_FRICTION = 2.5f;
constexpr float VELOCITY_TRACKING = 25.0f;
constexpr float REST_SPEED = 20.0f;
constexpr float CATCH_SPEED = 400.0f;
constexpr float MAX_SPEED = 14000.0f;
constexpr float BOUNCE_SECONDS = 0.1f;
constexpr float REST_DISTANCE = 0.25f;

// Past an end the content follows the finger by this share at first, and never further than the limit.
constexpr float STRETCH_SHARE = 0.5f;
constexpr float STRETCH_LIMIT = 600.0f;

} // namespace

UiBlock& Scroller::Block() const
{
    if (!_block) {
        _block = GetComponent<UiBlock>();
    }
    return *_block;
}

Scroller::Range Scroller::OffsetRange() const { return BlockLayout::OffsetRange(Block()); }

void Scroller::ScrollToIndex(int index)
{
    _velocity = 0.0f;
    BlockLayout::ScrollTo(Block(), index);
}

bool Scroller::Catch() { return std::abs(std::exchange(_velocity, 0.0f)) > CATCH_SPEED; }

void Scroller::BeginDrag()
{
    _isDragging = true;
    _dragOffset = Block().LayoutOffset();
}

void Scroller::Drag(float distance)
{
    const float before = Block().LayoutOffset();
    _dragOffset += distance;
    SetOffset(Elastic(_dragOffset));
    const float seconds = Time::RealDelta();
    // A frame of no length has no speed to measure, so the old one is kept.
    if (seconds > 0.0f) {
        const float speed = std::clamp((_lastOffset - before) / seconds, -MAX_SPEED, MAX_SPEED);
        // Blends by elapsed time, not by frame: over 0.02 s the old speed keeps a share of
        // exp(-0.5), about 61 percent.
        _velocity = Lerp(speed, _velocity, std::exp(-VELOCITY_TRACKING * seconds));
    }
}

void Scroller::EndDrag() { _isDragging = false; }

float Scroller::Elastic(float offset) const
{
    const Range range = OffsetRange();
    const float held = std::clamp(offset, range.Min, range.Max);
    // For an end at 1000 and an offset of 1600, pull is 300 and the result is 1000 + 300 / 1.5 =
    // 1200. The stretch nears the limit but does not pass it.
    const float pull = (offset - held) * STRETCH_SHARE;
    return held + pull / (1.0f + std::abs(pull) / STRETCH_LIMIT);
}

void Scroller::SetOffset(float offset)
{
    _lastOffset = offset;
    Block().SetLayoutOffset(offset);
}

void Scroller::Update()
{
    if (_isDragging) {
        return;
    }
    const float offset = Block().LayoutOffset();
    // Code that sets the offset ends a glide.
    if (offset != _lastOffset) {
        _velocity = 0.0f;
    }
    const float seconds = Time::RealDelta();
    const Range range = OffsetRange();
    const float held = std::clamp(offset, range.Min, range.Max);
    if (offset == held) {
        _velocity = std::abs(_velocity) < REST_SPEED ? 0.0f : _velocity * std::exp(-GLIDE_FRICTION * seconds);
        SetOffset(offset + _velocity * seconds);
    } else if (std::abs(offset - held) < REST_DISTANCE && std::abs(_velocity) < REST_SPEED) {
        _velocity = 0.0f;
        SetOffset(held);
    } else {
        // SmoothDamp goes on from the glide's speed and updates it, so the content may run past
        // the end before it turns back.
        SetOffset(SmoothDamp(offset, held, _velocity, BOUNCE_SECONDS, seconds));
    }
}

void Scroller::Disabled()
{
    _isDragging = false;
    _velocity = 0.0f;
}

} // namespace Engine
