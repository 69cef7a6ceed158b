#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Game {

/// Keeps the string hand's IK target on the string of a bow as it is drawn.
class BowIKAnimation final : public Engine::Component {
public:
    Engine::Ref<Engine::SkinnedMeshRenderer> SkinnedMeshRenderer; ///< Its first blend shape is the draw.
    Engine::Ref<Engine::Transform> IKTarget;
    std::vector<Engine::Vector3> IKTargetPositions; ///< Local: at rest, and fully drawn.
    Engine::Vector3 LocalOffset;

    /// For authoring: appends where the target is now.
    void AddIKTargetPosition() { IKTargetPositions.push_back(IKTarget->LocalPosition()); }

private:
    void Update() override;
};

} // namespace Game
