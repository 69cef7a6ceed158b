/*
 * Plays the animations of the shipped fighter on a bare animator, without a battle around it, once
 * for each weapon. The constructor loads the assets, adds the model, picks the weapon's controller
 * and counts the clips' events in Heard. The tests then set the controller's parameters, let time
 * run, and compare the events, the state and the positions of the hands and the weapon.
 */
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetLoader.h"
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"
#include "support/EngineTest.h"
#include "support/SourceFolder.h"

#include <map>

namespace {

using namespace Engine;

constexpr int EVOLUTIONS = 5;

// The name is both the key of the animator controller and the start of the model names, as in Gun1
// to Gun5. The socket is the object of the fighter that the weapon hangs from.
struct WeaponCase {
    const char* Name;
    const char* Socket;
    const char* Grip = nullptr; ///< Where the other hand goes, on a weapon that takes two.
    HumanBone OtherHand = HumanBone::LeftHand;
};

/// The shipped fighter with the controller of one weapon.
class FighterClipsTest : public Testing::EngineTest, public ::testing::WithParamInterface<WeaponCase> {
protected:
    FighterClipsTest()
    {
        AssetLoader loader(Testing::AssetFolder());
        LoadRenderAssets(loader);
        LoadAnimationAssets(loader);
        // A mistake in any asset file is reported here, with its text, before it can show up as an
        // odd pose later.
        EXPECT_EQ(loader.Mistakes(), std::vector<std::string>());

        Assets::Get<Model>("Quorby").AddTo(Fighter.GetObject());
        Fighter.SetController(&Assets::Get<AnimatorController>(GetParam().Name));
        for (const char* name : {"OnShoot", "FootL", "FootR", "Hit"}) {
            // An event gets its entry in the map when it first fires, so one that never fires is
            // absent rather than 0.
            Fighter.Event(name).Connect(*this, [this, name] { ++Heard[name]; });
        }
    }

    // Declared below the constructor but made before its body runs, so the body can already use
    // it.
    Animator& Fighter = Make<Animator>();
    std::map<std::string, int> Heard;
};

TEST_P(FighterClipsTest, RunningGatheringShootingAndDyingFireTheirEvents)
{
    Fighter.SetBool("IsMoving", true);
    Fighter.SetFloat("NormalizedSpeed", 1);
    RunFor(0.9f);

    Fighter.SetBool("IsMoving", false);
    Fighter.SetBool("IsGathering", true);
    // Long enough for two strokes of 1.6 seconds, which account for the two Hit events expected at
    // the end.
    RunFor(2 * 1.6f);
    EXPECT_EQ(Fighter.RigWeight(), 0) << "the hands must be free for the tool";

    Fighter.SetBool("IsGathering", false);
    Fighter.SetBool("IsAiming", true);
    for (int shot = 0; shot < 6; ++shot) {
        Fighter.SetTrigger("Shoot");
        RunFor(1.0f / 3);
    }

    // Both triggers are set in the same frame and death must win: the count of OnShoot stays at
    // the six shots fired before.
    Fighter.SetTrigger("Shoot");
    Fighter.SetTrigger("Death");
    RunFor(2);
    EXPECT_EQ(Fighter.StateName(), "Death");
    // Progress beyond 1 means that the clip has played to its end and the fighter stays in that
    // state.
    EXPECT_GT(Fighter.StateProgress(), 1);
    // The maps are compared whole, so a missing event, an extra one or a wrong count fails alike.
    EXPECT_EQ(Heard, (std::map<std::string, int>{{"FootL", 2}, {"FootR", 2}, {"Hit", 2}, {"OnShoot", 6}}));
}

TEST_P(FighterClipsTest, EveryEvolutionFitsTheHandsAndFiresFromInFront)
{
    const WeaponCase& weapon = GetParam();
    Fighter.SetBool("IsAiming", true);
    for (int level = 1; level <= EVOLUTIONS; ++level) {
        SCOPED_TRACE(level);
        const SceneObject& held = Assets::Get<Model>(Format("{}{}", weapon.Name, level))
                                      .Instantiate(*Fighter.GetObject().FindChild(weapon.Socket));
        // The pose gets a second to settle with the new model before the hand is compared with the
        // grip.
        RunFor(1);
        if (weapon.Grip != nullptr) {
            EXPECT_TRUE(Testing::Near(Fighter.GetBoneTransform(weapon.OtherHand)->Position(),
                                      held.FindChild(weapon.Grip)->GetTransform().Position(), 0.05f));
        }

        Fighter.SetTrigger("Shoot");
        // The count runs on across the evolutions with one shot for each, so at level 3 this waits
        // for the third event. It stops on the frame of the event, which is when the muzzle
        // matters, and gives up after 60 frames.
        for (int frame = 0; frame < 60 && Heard["OnShoot"] < level; ++frame) {
            Step();
        }
        const Vector3 muzzle = held.FindChild("Muzzle")->GetTransform().Position();
        EXPECT_GT(muzzle.Z, 0.3f);
        EXPECT_GT(muzzle.Y, 0.7f);
    }
}

TEST_P(FighterClipsTest, ItsClipsMoveOnlyBonesTheModelHas)
{
    for (const AnimatorLayer& layer : Fighter.Controller()->Layers) {
        for (const AnimatorState& state : layer.States) {
            // A state without a clip counts as one without tracks, so it is passed over.
            for (const AnimationTrack& track : state.Clip ? state.Clip->Tracks : std::vector<AnimationTrack>()) {
                // A track finds its bone by name, and the message gives the state along with the
                // name that was not found.
                EXPECT_TRUE(Fighter.GetObject().FindChild(track.Target())) << state.Name << ": " << track.Target();
            }
        }
    }
}

// The bow is held in the left hand, so its grip is for the right one. The last three have no grip
// and skip that check.
INSTANTIATE_TEST_SUITE_P(Weapons, FighterClipsTest,
                         ::testing::Values(WeaponCase{"Gun", "RightHandSocket", "LeftHandGrip"},
                                           WeaponCase{"Bow", "LeftHandSocket", "RightHandGrip", HumanBone::RightHand},
                                           WeaponCase{"Sword", "RightHandSocket"},
                                           WeaponCase{"Hammer", "RightHandSocket"},
                                           WeaponCase{"Kunai", "RightHandSocket"}),
                         [](const auto& test) { return test.param.Name; });

} // namespace
