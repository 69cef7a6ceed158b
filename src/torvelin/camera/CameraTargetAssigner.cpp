/*
 * Hands the transforms held by two shared references to the virtual camera in Started. The
 * TransformRef overloads read the current value and pass it to the Ref overloads, which write the
 * camera's Follow and LookAt. Calling a setter later retargets the camera.
 */
#include "torvelin/camera/CameraTargetAssigner.h"

#include "engine/render/VirtualCamera.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Torvelin {

void CameraTargetAssigner::Created() { _virtualCamera = GetComponent<VirtualCamera>(); }

void CameraTargetAssigner::Started()
{
    SetBodyTarget(Require(BodyTarget, "BodyTarget"));
    SetAimTarget(Require(AimTarget, "AimTarget"));
}

void CameraTargetAssigner::SetBodyTarget(const TransformRef& target) { SetBodyTarget(target.Value()); }

void CameraTargetAssigner::SetAimTarget(const TransformRef& target) { SetAimTarget(target.Value()); }

void CameraTargetAssigner::SetBodyTarget(Ref<Transform> target) { Camera().Follow = target; }

void CameraTargetAssigner::SetAimTarget(Ref<Transform> target) { Camera().LookAt = target; }

VirtualCamera& CameraTargetAssigner::Camera()
{
    // The camera may have been added after this.
    if (!_virtualCamera) {
        _virtualCamera = GetComponent<VirtualCamera>();
    }
    // A virtual camera must be on this object by the time a target is set.
    return *_virtualCamera;
}

} // namespace Torvelin
