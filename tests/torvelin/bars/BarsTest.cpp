/*
 * Checks that bars and use counters show the value they are given, by reading the sizes,
 * visibility and scale of their blocks. The fixture puts a 1 by 1 fill inside a 400 by 40 track,
 * so a ratio can be read directly from the fill's size. Bars are read straight after a change,
 * while use icons are animated and need time to settle.
 */
#include "engine/ui/UiBlock2D.h"
#include "support/UiTest.h"
#include "torvelin/bars/TorvelinProgressBar.h"
#include "torvelin/bars/UseCountContainer.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Torvelin;

namespace {

class BarsTest : public Testing::UiTest {
protected:
    BarsTest() { Bar.Fill = Fill; }

    // The order of these members matters: the fill is made on the track, and the constructor hands
    // it to the bar.
    UiBlock& Track = AddBlock(Screen, 400, 40);
    UiBlock2D& Fill = AddBlock<UiBlock2D>(Track, 1, 1);
    TorvelinStepperBar& Bar = Track.GetObject().Add<TorvelinStepperBar>();
};

TEST_F(BarsTest, TheFillGrowsAlongItsAxisOrRoundItsRing)
{
    // Progress beyond 1 is held at 1, so the fill is no larger than its track. A quarter is then
    // 100 of the width 400, or 10 of the height 40.
    Bar.SetProgress(1.5f);
    EXPECT_EQ(Fill.CalculatedSize(), (Vector2{400, 40}));
    Bar.SetProgress(0.25f);
    EXPECT_EQ(Fill.CalculatedSize(), (Vector2{100, 40}));
    Bar.IsHorizontal = false;
    Bar.SetProgress(0.25f);
    EXPECT_EQ(Fill.CalculatedSize(), (Vector2{400, 10}));
    Fill.RadialFill.Enabled = true;
    Bar.SetProgress(0.25f);
    // A quarter of the 360 degree ring, with a negative sign for its direction.
    EXPECT_EQ(Fill.RadialFill.FillAngle, -90.0f);
}

TEST_F(BarsTest, ABarFollowsASharedFloatOnlyWhileEnabledAndRefusesOtherKinds)
{
    auto& ratio = Assets::Add<FloatRef>("Ratio", 0.1f);
    Bar.SetEnabled(false);
    Bar.Source = ProgressSource::RefValue;
    Bar.Reference = &ratio;
    Bar.SetEnabled(true);
    EXPECT_EQ(Bar.Progress(), 0.1f);
    ratio.SetValue(0.6f);
    Bar.SetEnabled(false);
    // The bar is disabled and must miss this change, so 0.6 is what it still shows below.
    ratio.SetValue(0.9f);

    // An integer is refused with an error, and the bar keeps its last progress.
    Bar.Reference = &Assets::Add<IntRef>("Count");
    Bar.SetEnabled(true);

    EXPECT_TRUE(TakeError("RefValue Count is not a valid type for TorvelinProgressBar"));
    EXPECT_EQ(Bar.Progress(), 0.6f);
}

TEST_F(BarsTest, AStepperShowsOnlyTheInnerMarkers)
{
    Bar.StepperContainer = AddBlock(Track, 400, 40);
    Bar.StepperPrefab = Prefab("Marker", [](SceneObject& marker) { marker.Add<UiBlock2D>(); });
    // Going from 6 steps to 3 shows that surplus markers do not linger. Three steps have four
    // boundaries, 0 to 3, and the two at the ends are hidden.
    Bar.SetMaxSteps(6);
    Bar.SetMaxSteps(3);

    std::string markers;
    for (const auto& marker : Bar.StepperContainer->GetComponentsInChildren<UiBlock2D>()) {
        markers += marker->Visible ? '|' : '.';
    }
    EXPECT_EQ(markers, ".||.");
    Bar.SetSteps(2);
    EXPECT_FLOAT_EQ(Bar.Progress(), 2.0f / 3.0f);
}

TEST_F(BarsTest, UseCountIconsFollowTheCountWithinItsLimitsEvenMidAnimation)
{
    auto& uses = Make<UseCountContainer>();
    uses.IconContainer = uses.GetTransform();
    uses.IconPrefab =
        Prefab("Use", [](SceneObject& icon) { icon.Add<UseCountIcon>().FullImage = icon.AddChild("Full"); });
    const auto settled = [&] {
        RunFor(0.3f);
        std::string row;
        for (const auto& icon : uses.GetComponentsInChildren<UseCountIcon>()) {
            // An icon counts as full once its image is active and has grown to nearly full scale,
            // so one caught halfway reads as used.
            row +=
                icon->FullImage->IsActiveSelf() && icon->FullImage->GetTransform().LocalScale().X > 0.99f ? '#' : '.';
        }
        return row;
    };

    uses.SetMaxCount(3);
    // The count is still 0, so this has no effect and the next call brings it to 1.
    uses.UseOne();
    uses.AddOne();
    EXPECT_EQ(settled(), "#..");
    uses.Fill();
    // The count is already 3 and stays there. Two uses bring it to 1, and three frames later,
    // while the icons still move, one more makes it 2.
    uses.AddOne();
    uses.UseOne();
    uses.UseOne();
    Step(3);
    uses.AddOne();
    EXPECT_EQ(settled(), "##.");
}

} // namespace
