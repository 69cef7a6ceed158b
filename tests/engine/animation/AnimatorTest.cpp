/*
 * Drives one Animator through small JSON clips and controllers and compares bones, state names,
 * progress and fired events with values worked out by hand. The fixture loads the assets, gives
 * the animator's object a Hips and a Head below it, and appends the name of a heard event to one
 * string, so that order and repeats both show. Tests set parameters first and then move time,
 * either with Advance on the animator itself or with Step and RunFor, which run engine frames. The
 * last test feeds broken JSON to the same two readers.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetLoader.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Testing::Near;

// Positions are offsets from the rest pose: the Hips rest at {0, 1, 0}, so Walk's {4, 0, 0} puts
// them at {4, 1, 0}. "Missing" matches no child of the fixture, and loading must still report no
// mistake. Walk lists Right before Left, yet the tests expect them in order of time.
constexpr const char* CLIPS = R"({
    "Stand": {"Length": 1, "Loop": true, "Position": {"Hips": [[0, [0, 0, 0]]], "Missing": [[0, [1, 1, 1]]]}},
    "Walk": {"Length": 1, "Loop": true, "Events": [{"Time": 0.5, "Name": "Right"}, {"Time": 0, "Name": "Left"}],
             "Position": {"Hips": [[0, [4, 0, 0]]], "Head": [[0, [0, 0, 2]]]}},
    "Limp": {"Length": 1, "Loop": true, "Position": {"Hips": [[0, [-4, 0, 0]]]}},
    "Nod": {"Length": 1, "Events": [{"Time": 0.25, "Name": "Nod"}], "Position": {"Head": [[0, [0, 0, 9]]]}},
    "Fall": {"Length": 2, "Rotation": {"Hips": [[0, [0, 0, 0]], [2, [0, 90, 0]]]},
             "Scale": {"Hips": [[0, [1, 1, 1]], [2, [3, 3, 3]]]}}
})";

// Free and Off have no clip, so in them the second layer leaves the Head to the first. Both layers
// wait for the same Fall trigger. Hurt has no states of its own: it takes Body's and puts Limp in
// the place of Walk.
constexpr const char* CONTROLLERS = R"({
    "Body": {
        "Parameters": {"IsMoving": "Bool", "Pace": "Float", "Nod": "Trigger", "Fall": "Trigger"},
        "Layers": [
            {"States": {
                "Stand": {"Clip": "Stand", "Transitions": [{"To": "Walk", "If": {"IsMoving": true}, "Fade": 1}]},
                "Walk": {"Clip": "Walk", "SpeedParameter": "Pace", "Transitions": [
                    {"To": "Stand", "If": {"IsMoving": false}, "Fade": 1}, {"To": "Fall", "If": {"Pace": {"Above": 9}}}]},
                "Fall": {"Clip": "Fall"}},
             "AnyState": [{"To": "Fall", "If": {"Fall": true}}]},
            {"States": {
                "Free": {"Transitions": [{"To": "Nod", "If": {"Nod": true}}]},
                "Nod": {"Clip": "Nod", "Transitions": [{"To": "Free", "ExitTime": 1}]},
                "Off": {}},
             "AnyState": [{"To": "Off", "If": {"Fall": true}}]}]},
    "Hurt": {"Base": "Body", "Clips": {"Walk": "Limp"}},
    "Statue": {"Layers": [{"States": {"Still": {}}}]}
})";

class AnimatorTest : public Testing::EngineTest {
protected:
    AnimatorTest()
    {
        // Clips go in before the controllers that name them.
        AssetLoader loader("");
        loader.ReadJson("clips.json", CLIPS, ReadAnimationClips);
        loader.ReadJson("controllers.json", CONTROLLERS, ReadAnimatorControllers);
        EXPECT_EQ(loader.Mistakes(), std::vector<std::string>());

        // The bones have to hang below the animator's object before the first advance, because the
        // poses are checked on them.
        Subject.GetObject().AddChild("Hips", {0, 1, 0}).AddChild("Head");
        Use("Body");
        for (const char* name : {"Left", "Right", "Nod"}) {
            Subject.Event(name).Connect(*this, [this, name] { Heard += name; });
        }
    }

    void Use(std::string_view controller) { Subject.SetController(&Assets::Get<AnimatorController>(controller)); }
    Transform& Hips() { return *Subject.GetBoneTransform(HumanBone::Hips); }
    Transform& Head() { return *Subject.GetBoneTransform(HumanBone::Head); }

    void StartWalking(float pace = 1)
    {
        Subject.SetBool("IsMoving", true);
        Subject.SetFloat("Pace", pace);
    }

    Animator& Subject = Make<Animator>();
    std::string Heard;
};

TEST_F(AnimatorTest, AnInterruptedCrossFadeGoesOnFromTheBlendedPose)
{
    // Stand has to be entered before the walk begins. On a first update the transition is taken
    // without its fade, as the override test shows, where the Hips are fully at the new clip's
    // offset after half a second.
    Subject.Advance(0);
    StartWalking();
    Subject.Advance(0.5f);
    // Half of the one-second fade has passed, so the Hips are halfway between x = 0 and x = 4.
    EXPECT_TRUE(Near(Hips().LocalPosition(), {2, 1, 0}));

    Subject.SetBool("IsMoving", false);
    // Turning back with no time passed must not make the Hips jump: the new fade starts from the
    // blend at x = 2, not from Walk's full pose at x = 4.
    Subject.Advance(0);
    EXPECT_TRUE(Near(Hips().LocalPosition(), {2, 1, 0}));

    Subject.Advance(1);
    EXPECT_TRUE(Near(Hips().LocalPosition(), {0, 1, 0}));
    EXPECT_TRUE(Near(Head().LocalPosition(), {})) << "a channel that no clip moves returns to rest";
    // Walk stopped exactly at 0.5, the time of Right. An event at the end of an advance waits for
    // the next one, and by then Walk is fading out.
    EXPECT_EQ(Heard, "Left") << "a state that is fading out fires nothing";
}

TEST_F(AnimatorTest, EventsFireOncePerLapWhateverTheFrameLength)
{
    StartWalking(2);
    RunFor(0.6f);
    // At pace 2, 0.6 seconds cover 1.2 laps: Left at 0, Right at 0.5 and Left at 1. The next full
    // second runs on to 3.2 laps and adds Right, Left, Right, Left.
    EXPECT_EQ(Heard, "LeftRightLeft");
    Subject.Advance(1);
    EXPECT_EQ(Heard, "LeftRightLeftRightLeftRightLeft");
}

TEST_F(AnimatorTest, ANanSpeedStandsStillAndAFloatConditionOpensATransition)
{
    // A NaN pace must neither move the clip nor count as above 9, or progress would be spoilt for
    // good.
    StartWalking(std::nanf(""));
    Step(3);
    EXPECT_EQ(Subject.StateProgress(), 0);

    Subject.SetFloat("Pace", 10);
    Step();
    EXPECT_EQ(Subject.StateName(), "Fall");
}

TEST_F(AnimatorTest, AnUpperLayerCoversOnlyItsOwnChannelsAndUsesItsTriggerOnce)
{
    // Pace 0 freezes Walk at its start. The stretch of time covered is empty, so even Left at time
    // 0 stays unheard and the string holds Nod alone.
    StartWalking(0);
    Subject.SetTrigger("Nod");
    Step();
    EXPECT_TRUE(Near(Hips().LocalPosition(), {4, 1, 0}));
    EXPECT_TRUE(Near(Head().LocalPosition(), {0, 0, 9}));

    // Nod exits after its one-second length to Free, and the Head falls back to Walk's {0, 0, 2}.
    // Had the trigger stayed set, Free would start Nod again and its event would be heard more
    // than once.
    RunFor(3);
    EXPECT_TRUE(Near(Head().LocalPosition(), {0, 0, 2}));
    EXPECT_EQ(Heard, "Nod");
}

TEST_F(AnimatorTest, EveryLayerSeesATriggerAndAFinishedClipHoldsItsLastPose)
{
    Subject.SetTrigger("Fall");
    Subject.Advance(1);
    // Layer 0 uses the trigger for Fall in the same advance, and layer 1 must still see it.
    EXPECT_EQ(Subject.StateName(1), "Off");
    EXPECT_FLOAT_EQ(Subject.StateProgress(), 0.5f);
    EXPECT_NEAR(Hips().LocalRotation().EulerAngles().Y, 45, 0.1f);

    Subject.Advance(4);
    // Progress goes on counting past the end, 5 seconds over a length of 2, while the pose stays
    // at the last key.
    EXPECT_FLOAT_EQ(Subject.StateProgress(), 2.5f);
    EXPECT_TRUE(Near(Hips().Forward(), Vector3::Right()));
    EXPECT_TRUE(Near(Hips().LocalScale(), {3, 3, 3}));
}

TEST_F(AnimatorTest, AnOverridePlaysOnWhileAnotherControllerStartsOver)
{
    StartWalking();
    Subject.Advance(0.25f);
    // Hurt shares Body's states, so Walk keeps its quarter second and reaches 0.5, now posed by
    // Limp. Statue is unrelated, so it begins at its own first state, and the Hips return to rest.
    Use("Hurt");
    Subject.Advance(0.25f);
    EXPECT_FLOAT_EQ(Subject.StateProgress(), 0.5f);
    EXPECT_TRUE(Near(Hips().LocalPosition(), {-4, 1, 0}));

    Use("Statue");
    Subject.Advance(0);
    EXPECT_EQ(Subject.StateName(), "Still");
    EXPECT_TRUE(Near(Hips().LocalPosition(), {0, 1, 0}));
}

TEST_F(AnimatorTest, DisablingForgetsTheStateUnlessItIsHeld)
{
    for (const bool hold : {true, false}) {
        Subject.HoldStateWhileDisabled = hold;
        StartWalking();
        Step();
        Subject.SetEnabled(false);
        RunFor(1);
        Subject.SetEnabled(true);
        Step();
        // Without the hold, the parameters are forgotten too: if IsMoving were still true, the
        // first step would go straight on to Walk. With it, the disabled second does not count,
        // which leaves two frames of progress.
        EXPECT_EQ(Subject.StateName(), hold ? "Walk" : "Stand");
        EXPECT_NEAR(Subject.StateProgress(), hold ? 2 * FRAME : FRAME, 1e-4f);
    }
}

TEST_F(AnimatorTest, AListenerMayDestroyTheAnimator)
{
    // The fixture's own handler was connected earlier and still notes the first Left. Two laps
    // would fire more events, but they must stop with the animator. Subject dangles from then on
    // and must not be touched.
    Subject.Event("Left").Connect(*this, [this] { Subject.GetObject().DestroyImmediately(); });
    StartWalking();
    Subject.Advance(2);
    Step();
    EXPECT_EQ(Heard, "Left");
}

TEST_F(AnimatorTest, AMalformedClipOrControllerIsReportedWithItsFileAndPath)
{
    struct Case {
        void (*Read)(const AssetNode&);
        const char* Json;
        const char* Path;
    };
    // The last case needs Body and Walk from the fixture's constructor. In C the second key
    // repeats time 1, so key times must rise. In D an event at the clip's full length is refused,
    // because event times lie below it.
    const Case cases[] = {
        {ReadAnimationClips, R"({"A": {"Length": 0}})", "A.Length"},
        {ReadAnimationClips, R"({"B": {"Length": 1, "Scale": {"X": []}}})", "B.Scale.X"},
        {ReadAnimationClips, R"({"C": {"Length": 1, "Scale": {"X": [[1, [1,1,1]], [1, [2,2,2]]]}}})",
         "C.Scale.X[1][0]"},
        {ReadAnimationClips, R"({"D": {"Length": 1, "Events": [{"Time": 1, "Name": "E"}]}})", "D.Events[0].Time"},
        {ReadAnimatorControllers, R"({"E": {"Layers": [{"States": {}}]}})", "E.Layers[0].States"},
        {ReadAnimatorControllers,
         R"({"F": {"Layers": [{"States": {"S": {}}, "AnyState": [{"To": "T", "ExitTime": 1}]}]}})",
         "F.Layers[0].AnyState[0].To"},
        {ReadAnimatorControllers,
         R"({"G": {"Layers": [{"States": {"S": {}}, "AnyState": [{"To": "S", "If": {"Typo": true}}]}]}})",
         "G.Layers[0].AnyState[0].If.Typo"},
        {ReadAnimatorControllers, R"({"H": {"Base": "H", "Clips": {}}})", "H.Base"},
        {ReadAnimatorControllers, R"({"I": {"Base": "Body", "Clips": {"Fly": "Walk"}}})", "I.Clips.Fly"},
    };
    for (const Case& test : cases) {
        AssetLoader loader("");
        loader.ReadJson("bad.json", test.Json, test.Read);
        ASSERT_FALSE(loader.Mistakes().empty()) << test.Json;
        EXPECT_TRUE(loader.Mistakes()[0].starts_with(Format("bad.json: {}:", test.Path))) << loader.Mistakes()[0];
    }
}

} // namespace
