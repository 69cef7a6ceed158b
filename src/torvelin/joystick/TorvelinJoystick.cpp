/*
 * A press puts the base under the finger and records where it began. While the pointer is held,
 * updates turn the drag since then into a knob offset, and a release returns base and knob to
 * zero. The shared list takes in a joystick on creation and drops it on destruction, and lookup by
 * name searches it.
 */
#include "torvelin/joystick/TorvelinJoystick.h"

#include "engine/scene/Input.h"
#include "engine/ui/GestureRecognizer.h"
#include "engine/ui/ScreenSpace.h"
#include "torvelin/events/GameEvent.h"

using namespace Engine;

namespace Torvelin {

namespace {

/// The knob's reach, as a share of the base's size.
constexpr float RIM = 0.5f;

/// `offset` as a share of `size`, axis by axis.
Vector2 ShareOf(Vector2 offset, Vector2 size)
{
    // A block without a size gives zero instead of a division by zero.
    return size.X > 0.0f && size.Y > 0.0f ? Vector2{offset.X / size.X, offset.Y / size.Y} : Vector2();
}

} // namespace

Ref<TorvelinJoystick> TorvelinJoystick::GetJoystick(std::string_view name)
{
    const auto found = std::ranges::find_if(*Joysticks, [&](const auto& stick) { return stick->JoystickName == name; });
    return found == Joysticks->end() ? nullptr : *found;
}

void TorvelinJoystick::Created()
{
    Joysticks->push_back(*this);
    // A press that the system takes away gets no release, and the fighter would run on.
    GetComponent<UiBlock>()->OnCancel.Connect(*this, &TorvelinJoystick::OnRelease);
}

void TorvelinJoystick::Destroyed() { std::erase(*Joysticks, Ref(*this)); }

void TorvelinJoystick::OnPress()
{
    _touchStartScreenPosition = Input::PointerPosition();
    const Vector2 areaSize = GetComponent<UiBlock>()->CalculatedSize();
    // The touch goes into the area's own space, because the base is placed as a share of the area.
    const Vector3 touch = GetTransform().InverseTransformPoint(ScreenSpace::ScreenToWorld(_touchStartScreenPosition));
    Visuals->SetPositionPercent(ShareOf({touch.X, touch.Y}, areaSize));
    if (HideVisualsWhenNotPressed) {
        Visuals->GetObject().SetActive(true);
    }
    _isInputting = true;
}

void TorvelinJoystick::Update()
{
    // The flag ties the drag to a press on this area; a pointer held down elsewhere moves nothing.
    if (!_isInputting || !Input::IsPointerHeld()) {
        return;
    }
    const Vector2 basePixels = Visuals->CalculatedSize() * ScreenSpace::PixelsPerUnit();
    const Vector2 drag = ShareOf(Input::PointerPosition() - _touchStartScreenPosition, basePixels);
    // Caps the length and keeps the direction: on a 200-pixel base, a drag of 60 gives 0.3, and
    // one of 150 gives 0.5 instead of 0.75.
    MoveKnob(drag.Normalized() * std::min(drag.Length(), RIM));
}

void TorvelinJoystick::OnRelease()
{
    _isInputting = false;
    Visuals->SetPositionPercent({});
    MoveKnob({});
    if (HideVisualsWhenNotPressed) {
        Visuals->GetObject().SetActive(false);
    }
}

void TorvelinJoystick::SetEnabled(bool flag)
{
    // Ends a drag in progress first, or a joystick disabled under the finger would keep reporting
    // its last direction.
    OnRelease();
    Visuals->GetObject().SetActive(flag);
    GetComponent<GestureRecognizer>()->SetEnabled(flag);
}

void TorvelinJoystick::MoveKnob(Vector2 offset)
{
    _knobOffset = offset;
    Knob->SetPositionPercent(offset);
}

void JoystickLevelStartHandler::CheckFirstTouch()
{
    // The flag is set before the event goes out, so a listener that calls back in cannot raise it
    // twice.
    if (!std::exchange(_touchedBefore, true)) {
        Require(LevelStartEvent, "LevelStartEvent").Raise(&GetObject());
    }
}

} // namespace Torvelin
