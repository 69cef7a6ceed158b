/*
 * Translates between a share of the scroll range and the scroller's layout offset, which runs from
 * 0 at the start to minus ScrollDistance at the end.
 */
#include "game/menus/widgets/VekaScrollHelper.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/UiBlock.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float SCROLL_DURATION = 0.5f;

} // namespace

float VekaScrollHelper::ScrollDistance() const
{
    // Content 1000 high in a viewport of 400 with padding of 10 above and below gives 620, so a
    // share of 0.5 becomes an offset of -310.
    const UiBlock& viewport = Scroller->Block();
    return ContentBlock->CalculatedSize().Y - viewport.CalculatedSize().Y + viewport.Padding().Top +
           viewport.Padding().Bottom;
}

void VekaScrollHelper::ScrollToPercent(float percent)
{
    Scroller->Block().SetLayoutOffset(-ScrollDistance() * percent);
}

float VekaScrollHelper::GetCurrentScrollPercent() const
{
    const float distance = ScrollDistance();
    // With no range to scroll, the division would have a zero divisor, so the start is reported.
    return distance == 0.0f ? 0.0f : -Scroller->Block().LayoutOffset() / distance;
}

void VekaScrollHelper::ScrollAnimated(float percent)
{
    if (_isAutoScrolling) {
        return;
    }
    _isAutoScrolling = true;
    Scroller->SetEnabled(false);
    Tweens::Value(*this, GetCurrentScrollPercent(), percent, SCROLL_DURATION,
                  [this](float now) { ScrollToPercent(now); })
        .SetEase(Ease::OutCubic)
        .OnComplete([this] {
            Scroller->SetEnabled(true);
            _isAutoScrolling = false;
        });
}

} // namespace Game
