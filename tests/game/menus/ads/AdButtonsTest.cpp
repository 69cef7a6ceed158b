/*
 * Clicks ad buttons and plays watched videos against an ad SDK that records its calls, then checks
 * which ads were asked for and which buttons react. A watched video confirms a placement, and the
 * active buttons with that placement respond, so the placement name is what links a video to its
 * rewards.
 */
#include "engine/scene/Time.h"
#include "game/support/LiveFeatureTest.h"
#include "torvelin/hud/ScreenEffects.h"

using namespace Engine;
using namespace Game;

namespace {

class AdButtonTest : public Testing::LiveFeatureTest {
protected:
    void SetUp() override { LaunchAt(Clock); }

    static TorvelinRewardedButton& Button(std::string placement = {})
    {
        return VideoButton(SceneObject::Create("Screen"), std::move(placement));
    }
};

TEST_F(AdButtonTest, AClickShowsItsKindOfAdButNoVideoThatIsNotThere)
{
    Button().OnClick.Invoke();
    auto& interstitial = Button("Menu");
    interstitial.AdType = AdButtonType::Interstitial;
    // From here on there is no rewarded video. The interstitial still shows, while the click on
    // "Gems" leaves no call.
    Sdk->HasRewardedVideo = false;
    interstitial.OnClick.Invoke();
    Button("Gems").OnClick.Invoke();

    EXPECT_EQ(Sdk->Calls, (std::vector<std::string>{"ShowRewardedVideo DefaultPlacement", "ShowInterstitial Menu"}));
}

TEST_F(AdButtonTest, EveryEnabledButtonOfTheConfirmedPlacementPays)
{
    std::string order;
    auto& paying = Button("Gems");
    paying.SetPayRewardAction([&] { order += "pay "; });
    paying.OnRewardedAdWatched->OnRaise.Connect(paying, [&] { order += "event "; });
    paying.AfterSuccess.Connect(paying, [&] { order += "after"; });
    // The counters are references that go on counting, so they are taken before the video is
    // watched.
    const int& withoutAction = CountOf(Button("Gems").AfterSuccess);
    const int& otherPlacement = CountOf(Button("Coins").AfterSuccess);
    auto& hidden = Button("Gems");
    const int& whileHidden = CountOf(hidden.AfterSuccess);
    hidden.GetObject().SetActive(false);

    Watch("Gems");

    EXPECT_EQ(order, "pay event after");
    EXPECT_EQ(withoutAction, 1);
    EXPECT_EQ(otherPlacement, 0);
    EXPECT_EQ(whileHidden, 0);
}

TEST_F(AdButtonTest, AvailabilityIsPolledEveryTwentiethFrame)
{
    auto& button = Button();
    // Brings the frame count to a multiple of 20, from 47 by 13 steps and from 40 by a full 20, so
    // that the next poll is exactly 20 frames away.
    Step(20 - Time::FrameCount() % 20);
    Sdk->HasRewardedVideo = false;
    Step(19);
    EXPECT_TRUE(button.Interactable);
    Step();
    EXPECT_FALSE(button.Interactable);
}

TEST_F(AdButtonTest, TheTestersVideoFadesTheScreenToBlack)
{
    auto& overlay = Text(SceneObject::Create("Overlay"));
    Make<Torvelin::ScreenEffects>([&](auto& effects) { effects.ScreenEffectImage = overlay; });
    Make<RewardedTester>([](auto& tester) { tester.RvButton = Button(); });
    Step();

    Watch("DefaultPlacement");
    RunFor(1.0f);

    EXPECT_NEAR(overlay.Color.A, 1.0f, 0.05f);
    EXPECT_NEAR(overlay.Color.R, 0.0f, 0.05f);
}

} // namespace
