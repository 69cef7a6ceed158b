/*
 * Switches a character between animation and physics. While it is animated, the animator drives
 * the bones, the parts are kinematic with their colliders off, and the main collider, if used, is
 * on; SetRagdoll turns this round. Forces, masses, layers and collision settings are applied by
 * walking Parts, which InitializeParts can work out from the animator's bones but does not store.
 */
#include "torvelin/physics/RagdollController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

using namespace Engine;

namespace Torvelin {

namespace {

// A bone and its share of the character's mass; the shares in the table add up to 1. The order of
// the rows matters, because GetPart turns a row's position into a BoneName and SetTotalMass uses
// that name as an index.
struct RagdollBone {
    HumanBone Bone;
    float MassShare;
};

/// Indexed by BoneName.
constexpr std::array<RagdollBone, 15> BONES{{
    {HumanBone::Hips, 0.2f},
    {HumanBone::LeftUpperLeg, 0.1f},
    {HumanBone::LeftLowerLeg, 0.075f},
    {HumanBone::RightUpperLeg, 0.1f},
    {HumanBone::RightLowerLeg, 0.075f},
    {HumanBone::LeftUpperArm, 0.04f},
    {HumanBone::LeftLowerArm, 0.025f},
    {HumanBone::RightUpperArm, 0.04f},
    {HumanBone::RightLowerArm, 0.025f},
    {HumanBone::Chest, 0.2f},
    {HumanBone::Head, 0.05f},
    {HumanBone::LeftFoot, 0.025f},
    {HumanBone::RightFoot, 0.025f},
    {HumanBone::LeftHand, 0.01f},
    {HumanBone::RightHand, 0.01f},
}};

constexpr std::uint32_t LAST_LAYER = 31;

/// The bone's own, or that of its first child named after it.
Ref<Collider> ColliderOf(const SceneObject& bone)
{
    if (const Ref<Collider> own = bone.GetComponent<Collider>()) {
        return own;
    }
    for (const Transform* child : bone.GetTransform().Children()) {
        // The search ends at the first child whose name contains the bone's, and the result is
        // empty if that child has no collider.
        if (child->GetObject().Name.find(bone.Name) != std::string::npos) {
            return child->GetObject().GetComponent<Collider>();
        }
    }
    return nullptr;
}

void Remove(Ref<Component> component)
{
    if (component) {
        component->DestroyComponentImmediately();
    }
}

} // namespace

void RagdollController::Created()
{
    _animator = GetComponent<Animator>();
    if (HaveMainCollider) {
        _mainRigidbody = MainCollider->GetComponent<Rigidbody>();
    }
    if (ActiveRagdollOnAwake) {
        SetRagdoll(true);
    }
}

void RagdollController::SetRagdoll(bool activate)
{
    // Fetched here as well, like the main body below, so that the call also works before Created
    // has run.
    if (!_animator) {
        _animator = GetComponent<Animator>();
    }
    // An animator left on would go on posing the bones against the physics.
    _animator->SetEnabled(!activate);
    for (const Part& part : Parts) {
        part.Rigidbody->SetKinematic(!activate);
    }
    if (HaveMainCollider) {
        if (!_mainRigidbody) {
            _mainRigidbody = MainCollider->GetComponent<Rigidbody>();
        }
        // The main body goes the opposite way to the parts: it is held still while they move
        // freely, and released when they are held.
        _mainRigidbody->SetKinematic(activate);
        MainCollider->SetEnabled(!activate);
    }
    SetCollidersActive(activate);
    // Invoked at each activation, even if the ragdoll is on already. IsRagdolled changes only
    // afterwards, so a listener still reads the old value.
    if (activate) {
        OnCharacterRagdolled.Invoke();
    }
    IsRagdolled = activate;
}

void RagdollController::SetCollidersActive(bool activate)
{
    if (HaveMainCollider) {
        MainCollider->SetEnabled(!activate);
    }
    for (const Part& part : Parts) {
        part.Collider->SetEnabled(activate);
    }
}

void RagdollController::AddForce(BoneName boneName, Vector3 forceVector, ForceMode forceMode)
{
    AddForce(std::vector{boneName}, forceVector, forceMode);
}

void RagdollController::AddForce(const std::vector<BoneName>& boneNames, Vector3 forceVector, ForceMode forceMode)
{
    for (const Part& part : Parts) {
        for (const BoneName bone : boneNames) {
            // A bone named twice gets the force twice, and one that has no part is passed over.
            if (bone == part.Bone) {
                part.Rigidbody->AddForce(forceVector, forceMode);
            }
        }
    }
}

void RagdollController::AddForceToAllParts(Vector3 forceVector, ForceMode forceMode)
{
    for (const Part& part : Parts) {
        part.Rigidbody->AddForce(forceVector, forceMode);
    }
}

float RagdollController::GetTotalMass() const
{
    float mass = 0.0f;
    for (const Part& part : Parts) {
        mass += part.Rigidbody->Mass();
    }
    return mass;
}

RagdollController::Part RagdollController::GetBodyPart(BoneName bone) const
{
    // Searches from the end, so the later of two parts for the same bone wins. A bone without a
    // part gives a default Part.
    const auto found = std::ranges::find(Parts.rbegin(), Parts.rend(), bone, &Part::Bone);
    return found == Parts.rend() ? Part() : *found;
}

void RagdollController::SetPartLayer(LayerMask layer)
{
    // The mask's value is read as a layer number and not as flags: 8 means layer 8, while 1 << 8,
    // which is 256, is refused. The test comes first, so a refused value changes no part.
    if (layer.Bits > LAST_LAYER) {
        throw std::out_of_range("The mask's value must be a layer number");
    }
    for (const Part& part : Parts) {
        part.BoneObject->Layer = static_cast<int>(layer.Bits);
    }
}

std::vector<RagdollController::Part> RagdollController::InitializeParts() const
{
    std::vector<Part> parts;
    for (const RagdollBone& bone : BONES) {
        parts.push_back(GetPart(bone.Bone));
    }
    return parts;
}

RagdollController::Part RagdollController::GetPart(HumanBone bone) const
{
    // Needs an animator on this object that has a transform for the bone.
    SceneObject& object = GetComponent<Animator>()->GetBoneTransform(bone)->GetObject();
    const auto known = std::ranges::find(BONES, bone, &RagdollBone::Bone);
    // The row's position becomes the name: Head stands in the eleventh row and gets the value 10.
    return {.Rigidbody = object.GetComponent<Rigidbody>(),
            .Collider = ColliderOf(object),
            .Joint = object.GetComponent<Joint>(),
            .Bone = known == BONES.end() ? UNKNOWN_BONE : static_cast<BoneName>(known - BONES.begin()),
            .Transform = object.GetTransform(),
            .BoneObject = object};
}

void RagdollController::DeleteRagdoll()
{
    for (const Part& part : Parts) {
        Remove(part.Collider);
        // The joint goes before the body that it is attached to.
        Remove(part.Joint);
        Remove(part.Rigidbody);
    }
    Parts.clear();
}

void RagdollController::SetCollisionDetectionMode(CollisionDetectionMode mode)
{
    for (const Part& part : Parts) {
        part.Rigidbody->SetCollisionMode(mode);
    }
}

void RagdollController::SetGravityActive(bool value)
{
    for (const Part& part : Parts) {
        part.Rigidbody->UseGravity = value;
    }
}

void RagdollController::SetTotalMass(float totalWeight)
{
    for (const Part& part : Parts) {
        // A total of 80 gives the hips 16 and a hand 0.8. The masses add up to the total only if
        // each bone of the table has exactly one part. A bone outside the table makes at() throw
        // std::out_of_range.
        part.Rigidbody->SetMass(totalWeight * BONES.at(static_cast<std::size_t>(part.Bone)).MassShare);
    }
}

} // namespace Torvelin
