/*
 * Each frame converts the pointer position from screen to viewport coordinates, places the parent
 * block there, and picks the image by whether the pointer is held.
 */
#include "torvelin/debug/CursorHand.h"

#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/ui/UiBlock2D.h"

using namespace Engine;

namespace Torvelin {

void CursorHand::Created() { _uiCamera = Camera::FirstStackedOrMain(); }

void CursorHand::Update()
{
    CursorParent->SetPositionPercent(_uiCamera->ScreenToViewportPoint(Input::PointerPosition()));
    CursorImage->SetImage(Input::IsPointerHeld() ? Tapped : Default);
}

} // namespace Torvelin
