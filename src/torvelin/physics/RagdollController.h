#pragma once

#include "engine/animation/HumanBone.h"
#include "engine/core/Signal.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/LayerMask.h"

namespace Engine {
class Animator;
}

namespace Torvelin {

/// Hands the humanoid that the animator on its object plays over to the physics, and takes it back.
class RagdollController final : public Engine::Component {
public:
    enum class BoneName {
        Hips,
        LeftUpperLeg,
        LeftLowerLeg,
        RightUpperLeg,
        RightLowerLeg,
        LeftUpperArm,
        LeftLowerArm,
        RightUpperArm,
        RightLowerArm,
        Chest,
        Head,
        LeftFoot,
        RightFoot,
        LeftHand,
        RightHand,
    };

    /// The Bone of a part made from a humanoid bone that ragdolls leave out.
    static constexpr auto UNKNOWN_BONE = static_cast<BoneName>(999);

    /// One bone of the ragdoll.
    struct Part {
        Engine::Ref<Engine::Rigidbody> Rigidbody;
        Engine::Ref<Engine::Collider> Collider;
        Engine::Ref<Engine::Joint> Joint;
        BoneName Bone = BoneName::Hips;
        Engine::Ref<Engine::Transform> Transform;
        Engine::Ref<Engine::SceneObject> BoneObject;
    };

    bool IsRagdolled = false;
    bool HaveMainCollider = false;
    Engine::Ref<Engine::Collider> MainCollider; ///< For normal movement; the main body is on its object.
    std::vector<Part> Parts;
    bool ActiveRagdollOnAwake = false;
    bool IncludeColliders = false; ///< For authoring tools only.
    Engine::Signal<> OnCharacterRagdolled;

    void SetRagdoll(bool activate);
    void AddForce(BoneName boneName, Engine::Vector3 forceVector, Engine::ForceMode forceMode);
    /// A bone named twice gets the force twice.
    void AddForce(const std::vector<BoneName>& boneNames, Engine::Vector3 forceVector, Engine::ForceMode forceMode);
    void AddForceToAllParts(Engine::Vector3 forceVector, Engine::ForceMode forceMode);
    float GetTotalMass() const;
    /// The last part with that bone; an empty part when there is none.
    Part GetBodyPart(BoneName bone) const;
    const std::vector<Part>& GetAllBodyPart() const { return Parts; }
    /// The mask's value, not one of its bits, is the layer number; above 31 it throws std::out_of_range.
    void SetPartLayer(Engine::LayerMask layer);

    // Authoring steps.
    /// Lists the bodies, colliders and joints that the skeleton's bones already carry.
    void Initialize() { Parts = InitializeParts(); }
    std::vector<Part> InitializeParts() const;
    Part GetPart(Engine::HumanBone bone) const;
    void DeleteRagdoll();
    void SetCollisionDetectionMode(Engine::CollisionDetectionMode mode);
    void SetCollidersActive(bool activate);
    void SetGravityActive(bool value);
    /// Shares the mass out as in a human body. Throws std::out_of_range at a part of unknown bone.
    void SetTotalMass(float totalWeight);

private:
    void Created() override;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Rigidbody> _mainRigidbody;
};

} // namespace Torvelin
