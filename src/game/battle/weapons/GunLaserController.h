#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class LineRenderer;
}

namespace Game {

/// A laser sight along its object's forward direction.
class GunLaserController final : public Engine::Component {
public:
    Engine::Ref<Engine::LineRenderer> Line;
    float MaxDistance = 100.0f;

private:
    void Update() override;
};

} // namespace Game
