/*
 * Turns a direction in the world into touches on the stick. The first Push puts the thumb down at
 * its resting place, later ones drag it from there, and Lift ends the touch; `_isDown` decides
 * which event is due.
 */
#include "drive/autoplay/Thumb.h"

#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/ui/ScreenSpace.h"

using namespace Engine;

namespace Drive {

namespace {

constexpr Vector2 RESTING_PLACE{0.5f, 0.2f}; ///< In the viewport.
constexpr float REACH = 300.0f;              ///< UI units; beyond the stick's rim.

} // namespace

void Thumb::Push(Vector3 direction)
{
    const Vector2 rest = Screen::FromViewport(RESTING_PLACE);
    if (!std::exchange(_isDown, true)) {
        _driver.Touch(PointerEvent::Kind::Down, rest);
        return;
    }
    // The world's X and Z become the screen's X and Y, and height is dropped.
    const Vector2 push = Vector2{direction.X, direction.Z}.Normalized();
    _driver.Touch(PointerEvent::Kind::Move, rest + push * (REACH * ScreenSpace::PixelsPerUnit()));
}

void Thumb::Lift()
{
    if (std::exchange(_isDown, false)) {
        _driver.Touch(PointerEvent::Kind::Up, Input::PointerPosition());
    }
}

} // namespace Drive
