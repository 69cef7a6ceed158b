/*
 * Shows ads on a click and pays for watched videos. The click only starts the video; the reward
 * comes later through the SDK's OnRewardConfirmed, which a rewarded button hears between Enabled
 * and Disabled and matches by placement name. PayReward then runs the button's action, raises the
 * shared event and invokes AfterSuccess, in that order.
 */
#include "game/menus/ads/AdButtons.h"

#include "engine/scene/Time.h"
#include "torvelin/events/GameEvent.h"
#include "torvelin/hud/ScreenEffects.h"

using namespace Engine;
using namespace Torvelin;

namespace Game {

namespace {

constexpr int AVAILABILITY_POLL_FRAMES = 20;
constexpr float TESTER_FADE_SECONDS = 2.0f;

} // namespace

std::string TorvelinAdButton::PlacementName() const
{
    return _placementName.empty() ? std::string(DEFAULT_PLACEMENT_NAME) : _placementName;
}

void TorvelinAdButton::AdClicked()
{
    PublishingSdk& sdk = PublishingSdk::Current();
    // An interstitial is requested without asking first. For a video the SDK is asked again, since
    // the button's state may be up to 19 frames old.
    if (AdType == AdButtonType::Interstitial) {
        sdk.ShowInterstitial(PlacementName());
    } else if (sdk.IsRewardedVideoAvailable()) {
        sdk.ShowRewardedVideo(PlacementName());
    }
}

void TorvelinAdButton::Created()
{
    TorvelinButton::Created();
    OnClick.Connect(*this, &TorvelinAdButton::AdClicked);
}

void TorvelinRewardedButton::UpdateAvailability()
{
    SetInteractable(PublishingSdk::Current().IsRewardedVideoAvailable());
}

void TorvelinRewardedButton::RewardConfirmed(const std::string& placement)
{
    if (placement == PlacementName()) {
        PayReward();
    }
}

void TorvelinRewardedButton::PayReward()
{
    // A copy, since the action may give this button another one.
    if (const std::function<void()> pay = _payRewardAction) {
        // The action stays set, so the next confirmed video runs it again unless it is cleared.
        pay();
    }
    Require(OnRewardedAdWatched, "ad-watched event").Raise(this);
    AfterSuccess.Invoke();
}

void TorvelinRewardedButton::Enabled()
{
    TorvelinAdButton::Enabled();
    PublishingSdk::Current().OnRewardConfirmed.Connect(*this, &TorvelinRewardedButton::RewardConfirmed);
}

void TorvelinRewardedButton::Update()
{
    // At 60 frames a second this asks three times a second.
    if (Time::FrameCount() % AVAILABILITY_POLL_FRAMES == 0) {
        UpdateAvailability();
    }
}

void TorvelinRewardedButton::Disabled()
{
    TorvelinAdButton::Disabled();
    PublishingSdk::Current().OnRewardConfirmed.Disconnect(*this, &TorvelinRewardedButton::RewardConfirmed);
}

void RewardedTester::Started()
{
    RvButton->SetPayRewardAction([] { ScreenEffects::Instance()->Fade(Color::Black(), TESTER_FADE_SECONDS); });
}

} // namespace Game
