#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace Torvelin {

/// A bevelled box whose corner bones are moved to fit a size, so that its bevels never stretch. It stands on its
/// origin. Its operations are authoring steps.
class NineSliceCube final : public Engine::Component {
public:
    enum class BevelSize { Small, Medium, Large };
    using Bone = Engine::Ref<Engine::Transform>;
    using Side = std::array<Bone, 4>;

    BevelSize BevelType = BevelSize::Small;
    Engine::Vector3 Size = Engine::Vector3::One();
    Bone LFrontUp;
    Bone LFrontDown;
    Bone LBackUp;
    Bone LBackDown;
    Bone RFrontUp;
    Bone RFrontDown;
    Bone RBackUp;
    Bone RBackDown;
    // One model for each bevel size.
    Engine::Ref<Engine::SceneObject> Small;
    Engine::Ref<Engine::SceneObject> Medium;
    Engine::Ref<Engine::SceneObject> Large;

    /// Fits the bones and a box collider to Size.
    void UpdateBonePositions();
    void ApplyBevelSize();

    Side GetLeftBones() const { return {LFrontUp, LBackUp, LFrontDown, LBackDown}; }
    Side GetRightBones() const { return {RFrontUp, RBackUp, RFrontDown, RBackDown}; }
    Side GetFrontBones() const { return {LFrontUp, LFrontDown, RFrontUp, RFrontDown}; }
    Side GetBackBones() const { return {LBackUp, LBackDown, RBackUp, RBackDown}; }
    Side GetUpBones() const { return {LFrontUp, LBackUp, RFrontUp, RBackUp}; }
    Side GetDownBones() const { return {LFrontDown, LBackDown, RFrontDown, RBackDown}; }
};

} // namespace Torvelin
