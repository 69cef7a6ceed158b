#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Torvelin {

/// Keeps its object facing the way the main camera faces.
class LookAtCamera final : public Engine::Component {
private:
    void LateUpdate() override;

    Engine::Ref<Engine::Camera> _mainCamera;
};

} // namespace Torvelin
