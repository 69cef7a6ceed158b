/*
 * Builds a character with one loose bone per HumanBone value and checks how the controller
 * switches it between animation and ragdoll, shares out mass, applies forces and removes the
 * physics. The bones are added before Initialize is called, and the tests then reach them through
 * GetBodyPart.
 */
#include "torvelin/physics/RagdollController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Torvelin;

namespace {

using BoneName = RagdollController::BoneName;

/// A row of loose bones, high in the air; the head's collider is on a child.
void BuildCharacter(RagdollController& ragdoll)
{
    SceneObject& root = ragdoll.GetObject();
    root.Add<Animator>();
    // Without gravity the root stays at its height, so a drop measured at the head comes from the
    // bone itself.
    root.Add<Rigidbody>().UseGravity = false;
    ragdoll.HaveMainCollider = true;
    ragdoll.MainCollider = root.Add<CapsuleCollider>();
    for (const HumanBone bone : EnumValues<HumanBone>()) {
        SceneObject& object = root.AddChild(std::string(EnumName(bone)), {2.0f * static_cast<int>(bone), 10, 0});
        object.Add<Rigidbody>().SetKinematic(true);
        (bone == HumanBone::Head ? object.AddChild("HeadShape") : object).Add<SphereCollider>().SetEnabled(false);
    }
    ragdoll.Initialize();
}

class RagdollControllerTest : public Testing::EngineTest {
protected:
    RagdollController& Ragdoll = Make<RagdollController>(BuildCharacter);
};

TEST_F(RagdollControllerTest, TheBonesFallOnlyWhileItIsARagdoll)
{
    int notices = 0;
    Ragdoll.OnCharacterRagdolled.Connect(*this, [&] { ++notices; });
    const RagdollController::Part head = Ragdoll.GetBodyPart(BoneName::Head);

    for (const bool isRagdoll : {true, false}) {
        Ragdoll.SetRagdoll(isRagdoll);
        Step(2);
        const float height = head.Transform->Position().Y;
        RunFor(0.5f);
        EXPECT_EQ(head.Transform->Position().Y < height - 0.01f, isRagdoll);
        EXPECT_EQ(head.Collider->IsEnabled(), isRagdoll);
        EXPECT_NE(Ragdoll.MainCollider->IsEnabled(), isRagdoll);
        EXPECT_NE(Ragdoll.GetComponent<Animator>()->IsEnabled(), isRagdoll);
    }
    // Two switches but one notice: only becoming a ragdoll is announced.
    EXPECT_EQ(notices, 1);
}

TEST_F(RagdollControllerTest, MassIsSharedByBoneAndABoneNamedTwiceIsPushedTwice)
{
    Ragdoll.SetTotalMass(80);
    EXPECT_NEAR(Ragdoll.GetTotalMass(), 80.0f, 1e-3f);
    // The hips take 20 % of the 80 and a hand takes 1 %.
    EXPECT_FLOAT_EQ(Ragdoll.GetBodyPart(BoneName::Hips).Rigidbody->Mass(), 16.0f);
    EXPECT_FLOAT_EQ(Ragdoll.GetBodyPart(BoneName::LeftHand).Rigidbody->Mass(), 0.8f);

    Ragdoll.SetRagdoll(true);
    Ragdoll.AddForce({BoneName::Head, BoneName::Head}, {0, 0, 4}, ForceMode::Impulse);
    // The head weighs 4, which is 5 % of 80, so two impulses of 4 give a speed of 8 / 4 = 2.
    EXPECT_FLOAT_EQ(Ragdoll.GetBodyPart(BoneName::Head).Rigidbody->Velocity().Z, 2.0f);
    EXPECT_EQ(Ragdoll.GetBodyPart(BoneName::Hips).Rigidbody->Velocity().Z, 0.0f);

    // A part for the neck has no share of the mass, and SetTotalMass throws instead of skipping
    // it.
    Ragdoll.Parts.push_back(Ragdoll.GetPart(HumanBone::Neck));
    EXPECT_THROW(Ragdoll.SetTotalMass(80), std::out_of_range);
}

TEST_F(RagdollControllerTest, DeletingRemovesTheBonesPhysics)
{
    const RagdollController::Part hips = Ragdoll.GetBodyPart(BoneName::Hips);
    Ragdoll.DeleteRagdoll();
    Step();

    // The copied part still refers to the bone, so its body and collider references must turn
    // empty while the bone object lives on.
    EXPECT_FALSE(hips.Rigidbody || hips.Collider);
    EXPECT_TRUE(hips.BoneObject);
    EXPECT_TRUE(Ragdoll.Parts.empty());
}

} // namespace
