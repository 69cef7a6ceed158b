#pragma once

#include "engine/services/PublishingSdk.h"
#include "torvelin/buttons/TorvelinButton.h"

namespace Torvelin {
class GameEvent;
}

namespace Game {

/// Base of the buttons whose click shows an ad.
class TorvelinAdButton : public Torvelin::TorvelinButton {
public:
    static constexpr std::string_view DEFAULT_PLACEMENT_NAME = "DefaultPlacement";

    Engine::AdButtonType AdType = Engine::AdButtonType::Interstitial;

    /// The default one while none is set.
    std::string PlacementName() const;
    void SetButtonPlacementName(std::string placementName) { _placementName = std::move(placementName); }
    void AdClicked();

protected:
    TorvelinAdButton() = default;

    void Created() override;

private:
    std::string _placementName;
};

/// Pays for a video that was watched to its end. Every enabled button of that placement pays, pressed or not.
class TorvelinRewardedButton final : public TorvelinAdButton {
public:
    Torvelin::GameEvent* OnRewardedAdWatched = nullptr;
    Engine::Signal<> AfterSuccess;

    TorvelinRewardedButton() { AdType = Engine::AdButtonType::RewardedVideo; }

    void SetPayRewardAction(std::function<void()> action) { _payRewardAction = std::move(action); }
    void ClearPayRewardAction() { _payRewardAction = nullptr; }
    void UpdateAvailability();
    void RewardConfirmed(const std::string& placement);
    void PayReward();

private:
    void Enabled() override;
    void Update() override;
    void Disabled() override;

    std::function<void()> _payRewardAction;
};

/// Where a scene would announce that videos came or went. The buttons ask the SDK themselves, so nothing raises it.
class AdsManager final : public Engine::Component {
public:
    Engine::Signal<bool> RewardedAvailabilityChanged;
};

/// For trying a placement out: its video's reward is a fade to black.
class RewardedTester final : public Engine::Component {
public:
    Engine::Ref<TorvelinRewardedButton> RvButton;

private:
    void Started() override;
};

} // namespace Game
