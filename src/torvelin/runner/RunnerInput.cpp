/*
 * Polls the pointer each frame while detection is on and turns it into signals: SwerveInput
 * measures movement between frames, and HoldInput follows the stages of a touch.
 */
#include "torvelin/runner/RunnerInput.h"

#include "engine/scene/Application.h"
#include "engine/scene/Input.h"
#include "engine/ui/ScreenSpace.h"

using namespace Engine;

namespace Torvelin {

void SwerveInput::StartDetection()
{
    // Taken anew, so that movement made while detection was off does not count.
    _previousMousePos = Input::PointerPosition();
    _isActive = true;
}

void SwerveInput::StopDetection()
{
    _isActive = false;
    _mousePosDelta = {};
}

void SwerveInput::Update()
{
    if (!_isActive) {
        return;
    }
    const Vector2 position = Input::PointerPosition();
    // The jump to where a finger lands is no swerve.
    if (Input::IsPointerHeld() && !Input::WasPointerPressed()) {
        const float toReference = ScreenSpace::REFERENCE_SIZE.X / Application::Current().ScreenSize().X;
        // The width sets the scale for both axes: with a reference twice as wide as the screen, 20
        // pixels give 20 * 2 * 0.5 = 20.
        _mousePosDelta = (position - _previousMousePos) * toReference * SPEED_CORRECTION;
    } else if (Input::WasPointerReleased()) {
        _mousePosDelta = {};
    }
    // Also updated on the frame of the press, so that the next one measures from where the finger
    // landed.
    _previousMousePos = position;
    OnSwerve.Invoke(_mousePosDelta);
}

void HoldInput::SetDetectionActive(bool isActive)
{
    _isActive = isActive;
    if (!isActive) {
        OnHoldEnd.Invoke();
    }
}

void HoldInput::Update()
{
    if (!_isActive) {
        return;
    }
    if (Input::WasPointerPressed()) {
        OnHoldStart.Invoke();
    } else if (Input::IsPointerHeld()) {
        OnHold.Invoke();
    } else if (Input::WasPointerReleased()) {
        OnHoldEnd.Invoke();
    }
}

} // namespace Torvelin
