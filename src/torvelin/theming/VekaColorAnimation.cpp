/*
 * Plays a single colour tween between two authored colours, and goes back to the resting colour on
 * enabling, on disabling and before each play.
 */
#include "torvelin/theming/VekaColorAnimation.h"

#include "engine/ui/UiBlock.h"

using namespace Engine;

namespace Torvelin {

void VekaColorAnimation::Created()
{
    _uiBlock = Require(GetComponent<UiBlock>().Get(), "a block or a text block, which VekaColorAnimation needs");
    ResetColors();
}

void VekaColorAnimation::SetColor(Color color)
{
    if (_uiBlock) {
        _uiBlock->Color = color;
    }
}

void VekaColorAnimation::ResetColors() { SetColor(FromOnReset ? From : To); }

void VekaColorAnimation::Rest()
{
    _tween.Kill();
    ResetColors();
}

void VekaColorAnimation::PlayAnimation()
{
    // Ends a tween still under way, or two would write the colour in turn.
    Rest();
    _tween = Tweens::Value(*this, From, To, Duration, [this](Color color) { SetColor(color); }).SetDelay(Delay);
}

} // namespace Torvelin
