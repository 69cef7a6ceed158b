#include "torvelin/camera/CameraTargetAssigner.h"

#include "engine/render/VirtualCamera.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Torvelin {

void CameraTargetAssigner::Started()
{
    SetBodyTarget(Require(BodyTarget, "BodyTarget"));
    SetAimTarget(Require(AimTarget, "AimTarget"));
}

void CameraTargetAssigner::SetBodyTarget(const TransformRef& target) { SetBodyTarget(target.Value()); }

void CameraTargetAssigner::SetAimTarget(const TransformRef& target) { SetAimTarget(target.Value()); }

void CameraTargetAssigner::SetBodyTarget(Ref<Transform> target) { GetComponent<VirtualCamera>()->Follow = target; }

void CameraTargetAssigner::SetAimTarget(Ref<Transform> target) { GetComponent<VirtualCamera>()->LookAt = target; }

} // namespace Torvelin
