#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Torvelin {
class TransformRef;
}

namespace Game {

/// Keeps its object at the place in the world that lies behind a HUD element.
class ResourceFlyTarget final : public Engine::Component {
public:
    Torvelin::TransformRef* UiTargetRef = nullptr;
    float DistanceFromCamera = 5.0f;

private:
    void Created() override;
    void Update() override;

    Engine::Ref<Engine::Camera> _mainCamera;
    Engine::Ref<Engine::Camera> _uiCamera;
};

} // namespace Game
