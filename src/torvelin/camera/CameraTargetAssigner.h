#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class VirtualCamera;
}

namespace Torvelin {

class TransformRef;

/// Points the virtual camera on its object at what two shared values hold when it starts. It follows no later change.
class CameraTargetAssigner final : public Engine::Component {
public:
    TransformRef* BodyTarget = nullptr; ///< What the camera follows.
    TransformRef* AimTarget = nullptr;  ///< What it looks at.

    void SetBodyTarget(const TransformRef& target);
    void SetAimTarget(const TransformRef& target);
    void SetBodyTarget(Engine::Ref<Engine::Transform> target);
    void SetAimTarget(Engine::Ref<Engine::Transform> target);

private:
    void Created() override;
    void Started() override;

    Engine::VirtualCamera& Camera();

    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
};

} // namespace Torvelin
