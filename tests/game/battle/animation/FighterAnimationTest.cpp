/*
 * Drives the player's animation through movement, gathering, shooting and weapon changes, and
 * reads back animator values, rig weights and sockets. The fixture shares one settled player and
 * references to its parts, so rows within a test act on the same fighter and inherit its state.
 * Animation events such as footsteps and shots are raised by hand where the test needs an exact
 * moment. Weights and speeds that blend over time need running frames before they are read.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/RigConstraints.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/animation/ActorAnimatorController.h"
#include "game/battle/animation/BowIKAnimation.h"
#include "game/battle/animation/GatheringAnimations.h"
#include "game/battle/animation/LocomotionAnimations.h"
#include "game/battle/arena/FollowTransform.h"
#include "game/battle/movement/IMovableActor.h"
#include "game/battle/weapons/WeaponKinds.h"
#include "game/battle/weapons/WeaponSpawner.h"
#include "game/support/CombatTest.h"
#include "support/SfxRecorder.h"

namespace {

using namespace Engine;
using namespace Game;

class FighterAnimationTest : public Testing::CombatTest {
protected:
    // The members below are built before this body runs, so the player already exists when the
    // frames pass.
    FighterAnimationTest() { Settle(); }

    // Declared first because the references below are initialised from it, in order of
    // declaration.
    ActorHealth& Player = AddPlayer();
    Animator& Body = Part<Animator>(Player);
    LocomotionAnimations& Locomotion = Part<LocomotionAnimations>(Player);
    ActorAnimatorController& Hands = Part<ActorAnimatorController>(Player);
};

TEST_F(FighterAnimationTest, SpeedSetsTheStateTheFootstepsAndTheRig)
{
    Testing::SfxRecorder sounds;
    Locomotion.FootStepPlayer = sounds.AddPlayer(Player.GetObject(), Torvelin::SoundEffects::Footstep);
    const struct {
        float Input;
        AnimationStates State;
        std::size_t Footsteps;
        // The limits sit between the rows: 0.5 and 0.7 both walk but only 0.7 is heard, while 0.8
        // runs and lets go of the rig.
        float RigWeight;
    } cases[] = {{0, AnimationStates::Idle, 0, 1},
                 {0.5f, AnimationStates::Walk, 0, 1},
                 {0.7f, AnimationStates::Walk, 1, 1},
                 {0.8f, AnimationStates::Run, 1, 0}};

    for (const auto& row : cases) {
        // Without clearing, the step heard at 0.7 would be counted again at 0.8.
        sounds.Played.clear();
        Part<IMovableActor>(Player).SetMoveInput({0, row.Input});
        // Speed and rig weight approach their goals gradually; the tolerances below expect them to
        // have arrived.
        RunFor(1.0f);
        Body.Event("FootL").Invoke();
        Step(2);
        EXPECT_EQ(Locomotion.CurrentState, row.State);
        EXPECT_EQ(Body.GetBool("IsMoving"), row.Input > 0);
        EXPECT_NEAR(Body.GetFloat("NormalizedSpeed"), row.Input, 1e-3f);
        EXPECT_EQ(sounds.Played.size(), row.Footsteps);
        EXPECT_NEAR(Hands.MainRig->Weight, row.RigWeight, 0.01f);
    }
}

TEST_F(FighterAnimationTest, GatheringSwingsOnUntilAnEnemyComes)
{
    // The reference follows the live counter, so the later checks see hits that come after this
    // line.
    const int& hits = CountOf(Part<GatheringAnimations>(Player).OnGatheringHit);
    AddResource({0, 0, 1.5f});
    RunFor(2.5f);
    EXPECT_EQ(hits, 2);

    AddBot({2, 0, 4});
    // Two more seconds would have brought further swings, so an unchanged count shows that
    // gathering stopped.
    RunFor(2.0f);
    EXPECT_EQ(hits, 2);
    EXPECT_TRUE(Body.GetBool("IsAiming"));
}

TEST_F(FighterAnimationTest, OnlyTheLatestWaitingShotIsReleasedAndOnlyOnce)
{
    std::string released;
    // Each callback appends its word, so a surviving first shot or a double release would both
    // show in the text.
    Locomotion.TriggerShoot([&] { released += "first"; });
    Locomotion.TriggerShoot([&] { released += "second"; });
    Settle();
    Locomotion.OnShoot();
    EXPECT_EQ(released, "second");
}

TEST_F(FighterAnimationTest, TheGuidedHandsFollowTheGripsAndTheHoldingHandAims)
{
    const struct {
        bool Left;
        bool Right;
        bool Aim;
        float LeftAim;
        float RightAim;
        // The right hand decides the socket: if it is guided to a grip, the left hand holds the
        // weapon, even when both are guided. Aim weight goes to the holding hand, or to neither
        // when aiming is off.
        const char* Socket;
    } cases[] = {{true, false, true, 0, 1, "RightHand"},
                 {false, true, true, 1, 0, "LeftHand"},
                 {true, true, true, 1, 0, "LeftHand"},
                 {true, false, false, 0, 0, "RightHand"}};

    for (const auto& row : cases) {
        WeaponDataSoBase& data = AddWeapon<GunObject>(*Bullet);
        data.LeftHandIK = row.Left;
        data.RightHandIK = row.Right;
        data.AimIK = row.Aim;
        Player.WeaponSpawner->SpawnWeapon(data);
        // Fetched again for every row, because each spawn replaces the current weapon object.
        const WeaponObjectBase& weapon = *Player.WeaponSpawner->CurrentWeaponObject;

        EXPECT_EQ(weapon.GetObject().Parent()->Name, row.Socket);
        EXPECT_EQ(Hands.LeftHandIKBone->Weight, row.Left ? 1 : 0);
        EXPECT_EQ(Hands.RightHandIKBone->Weight, row.Right ? 1 : 0);
        // An unguided hand needs only to have a target other than this weapon's grip.
        EXPECT_EQ(Hands.LeftHandTargetIK->Target == weapon.LeftHandIKPos, row.Left);
        EXPECT_EQ(Hands.RightHandTargetIK->Target == weapon.RightHandIKPos, row.Right);
        EXPECT_EQ(Hands.LeftHandAimBone->Weight, row.LeftAim);
        EXPECT_EQ(Hands.RightHandAimBone->Weight, row.RightAim);
    }
}

TEST_F(FighterAnimationTest, AWeaponWithoutHandIKOrDeathEndsTheRigForGood)
{
    // The bot stands far from the player, so its rig is ended by its own death and not by a fight.
    ActorHealth& bot = AddBot({20, 0, 0});
    SecondWeapon->NotIK = true;
    Player.WeaponSpawner->SpawnWeapon(*SecondWeapon);
    Settle();
    // This gun does use hand IK, yet the rig must stay at zero once the earlier weapon has ended
    // it.
    Player.WeaponSpawner->SpawnWeapon(*Guns[0]);
    Kill(bot);
    Settle();

    EXPECT_EQ(Hands.MainRig->Weight, 0);
    EXPECT_EQ(Part<Rig>(bot).Weight, 0);
    EXPECT_EQ(Part<Animator>(bot).StateName(), "Death");
}

TEST_F(FighterAnimationTest, TheStringHandFollowsTheDraw)
{
    auto& bow = Make<BowIKAnimation>([](BowIKAnimation& made) {
        made.SkinnedMeshRenderer = made.GetObject().Add<SkinnedMeshRenderer>();
        made.IKTarget = made.GetObject().AddChild("Grip").GetTransform();
        made.IKTargetPositions = {{0, 0, -1}, {0, 0, -3}};
        made.LocalOffset = {1, 0, 0};
    });
    // A draw of 50 lies halfway between the two positions: z = -1 + 0.5 * (-3 + 1) = -2. At 150
    // the hand stops at the last position instead of going past it, and the offset adds 1 to x in
    // both cases.
    for (const auto& [draw, z] : {std::pair{50.0f, -2.0f}, {150.0f, -3.0f}}) {
        bow.SkinnedMeshRenderer->SetBlendShapeWeight(0, draw);
        Step();
        EXPECT_TRUE(Testing::Near(bow.IKTarget->LocalPosition(), {1, 0, z}));
    }
}

} // namespace
