#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {
class TransformRef;
}

namespace Game {

/// Copies another transform's position, rotation or both on every frame.
class FollowTransform final : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> Target;
    Torvelin::TransformRef* TargetRef = nullptr; ///< Wins over Target.
    bool FollowPosition = false;
    bool FollowRotation = false;
    Engine::Vector3 Offset;
    bool UseLocalOffset = false; ///< Turns the offset with the target.

private:
    void Update() override;
};

} // namespace Game
