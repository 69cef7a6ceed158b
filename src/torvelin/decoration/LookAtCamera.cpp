/*
 * Copies the main camera's rotation, with a slight yaw added, in the late update.
 */
#include "torvelin/decoration/LookAtCamera.h"

#include "engine/render/Camera.h"

using namespace Engine;

namespace Torvelin {

namespace {

constexpr float YAW_OFFSET = -1.0f;

} // namespace

void LookAtCamera::LateUpdate()
{
    // Looked up again whenever the reference is empty, so a camera that appears later is still
    // found.
    if (!_mainCamera) {
        _mainCamera = Camera::Main();
    }
    if (_mainCamera) {
        GetTransform().SetRotation(_mainCamera->GetTransform().Rotation() * Quaternion::Euler(0, YAW_OFFSET, 0));
    }
}

} // namespace Torvelin
