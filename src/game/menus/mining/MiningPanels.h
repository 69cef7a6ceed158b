#pragma once

#include "game/menus/mining/MiningRewardPanel.h"
#include "game/menus/store/DailyLimitController.h"

namespace Torvelin {
class BoolRef;
class TorvelinButton;
class TorvelinProgressBar;
} // namespace Torvelin

namespace Game {

class TorvelinRewardedButton;

/// Sells two hours of mining for a video, twice a day.
class QuickMinePanel final : public MiningRewardPanel {
public:
    static constexpr int SECONDS = 7200;
    static constexpr int DAILY_AMOUNT = 2;
    static constexpr std::string_view DAILY_AMOUNT_KEY = "quick_mine_daily_amount";

    Engine::Ref<TorvelinRewardedButton> ClaimButton;
    Engine::Ref<Engine::TextBlock> ResetTimerText;
    Engine::Ref<Engine::TextBlock> ClaimAmountText;

    void UpdateUI();
    /// Also answers while the panel has never been shown.
    bool CanHaveDailyReward() { return !Limit().IsDailyLimitReached(); }
    /// Does nothing once the day's uses are gone.
    void Claim();

private:
    void Created() override;
    void Enabled() override { UpdateUI(); }

    DailyLimitController& Limit();

    std::optional<DailyLimitController> _dailyLimitController;
};

/// Offers what has been mined since the last claim. It feeds the dots, so keep it on an object that stays active.
class QuorbyMiningPanel final : public MiningRewardPanel {
public:
    static constexpr int MIN_OFFLINE_SECONDS_TO_CLAIM = 600;

    Engine::Ref<Torvelin::TorvelinProgressBar> ProgressBar;
    Engine::Ref<Engine::SceneObject> ProgressBarNeedle;
    Engine::Ref<Torvelin::TorvelinButton> ClaimButton;
    Engine::Ref<TorvelinRewardedButton> ClaimX2Button;
    Engine::Ref<Engine::SceneObject> ClaimCountdownView;
    Engine::Ref<Engine::TextBlock> ClaimCountdownText;
    Engine::Ref<QuickMinePanel> QuickPanel;
    Torvelin::BoolRef* CanColletQuickMineReward = nullptr;
    Torvelin::BoolRef* CanCollectOfflineReward = nullptr;
    Engine::Signal<> OnClaimEvent;

    void UpdateUI();
    // Both do nothing while too little has been mined, as just after a claim.
    void Claim() { ClaimTimes(1); }
    void ClaimX2() { ClaimTimes(2); }

private:
    void Started() override;
    void Update() override;

    static bool CanClaim();
    void ClaimTimes(int times);
};

/// The mining button's dots: red for a claim, else pink for a quick mine.
class QuorbyMiningNotify final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> RedDot;
    Engine::Ref<Engine::SceneObject> PinkDot;
    Torvelin::BoolRef* CanColletQuickMineReward = nullptr;
    Torvelin::BoolRef* CanCollectOfflineReward = nullptr;

private:
    void Enabled() override;
    void Disabled() override;

    void UpdateDots();
};

} // namespace Game
