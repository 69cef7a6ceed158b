#pragma once

#include "engine/scene/Component.h"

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
    void Started() override;
};

} // namespace Torvelin
