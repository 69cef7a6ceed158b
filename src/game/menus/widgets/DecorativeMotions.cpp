/*
 * Both motions advance by frame time, so their pace does not depend on the frame rate.
 */
#include "game/menus/widgets/DecorativeMotions.h"

#include "engine/scene/Time.h"
#include "engine/ui/UiBlock2D.h"

#include <cmath>

using namespace Engine;

namespace Game {

void InfinitySymbolMovement::SetPos()
{
    // The divisor stays between 2 and 4. At _t = 0 the scale is 1 and the offset is XScale
    // sideways; at a quarter turn it is 0.5 and the offset is the centre.
    const float scale = 2.0f / (3.0f - std::cos(2.0f * _t));
    _offset = {XScale * std::cos(_t) * scale, YScale * std::sin(2.0f * _t) * scale, 0.0f};
}

void InfinitySymbolMovement::Update()
{
    _t += Time::Delta() * Speed;
    SetPos();
    // Added to the stored start, so errors do not pile up.
    GetTransform().SetLocalPosition(_originalPosition + _offset);
}

void ScrollingUiImage::Created()
{
    _image = GetComponent<UiBlock2D>();
    _isScrolling = ActiveByDefault;
}

void ScrollingUiImage::Update()
{
    if (_isScrolling) {
        _image->ImageOffset -= ScrollDirection.Normalized() * ScrollSpeed * Time::Delta();
    }
}

} // namespace Game
