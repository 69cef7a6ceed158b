/*
 * Runs two mining claims and the dots that announce them. The quick claim pays for a fixed span
 * and is held back by a daily limit, while the offline claim pays for the time away once a minimum
 * has passed. The mining panel writes the state of both into shared flags every frame, and the
 * notifier redraws its dots when a flag changes, so the two need not know each other.
 */
#include "game/menus/mining/MiningPanels.h"

#include "engine/ui/TextBlock.h"
#include "game/menus/ads/AdButtons.h"
#include "game/menus/mining/OfflineTimeHolder.h"
#include "torvelin/bars/TorvelinProgressBar.h"
#include "torvelin/formats/TimeFormat.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Torvelin;

namespace Game {

namespace {

// The needle would stick out at the bar's rounded ends.
constexpr float NEEDLE_FROM = 0.1f;
constexpr float NEEDLE_TO = 0.9f;

} // namespace

void QuickMinePanel::UpdateUI()
{
    UpdateRewards(SECONDS);
    const bool isUsedUp = !CanHaveDailyReward();
    ResetTimerText->GetObject().SetActive(isUsedUp);
    if (isUsedUp) {
        ResetTimerText->SetText("Resets in: " + TimeFormat::FormatTime(Limit().GetResetTimeSeconds()));
    }
    ClaimButton->SetButtonActive(!isUsedUp);
}

void QuickMinePanel::Claim()
{
    // Checked again here, as the button shows the state of the last UpdateUI.
    if (!CanHaveDailyReward()) {
        return;
    }
    ClaimRewards(1);
    Limit().DecreaseDailyLimit();
    UpdateUI();
}

void QuickMinePanel::Created()
{
    ClaimButton->SetPayRewardAction([panel = Ref(*this)] { panel->Claim(); });
    // Limit() can run before this and build a controller early; that one is dropped and a new one
    // built at once.
    _dailyLimitController.reset();
    Limit();
}

// Built on first use, so that a caller need not wait for Created.
DailyLimitController& QuickMinePanel::Limit()
{
    if (!_dailyLimitController) {
        _dailyLimitController.emplace(std::string(DAILY_AMOUNT_KEY), DAILY_AMOUNT, ClaimAmountText);
    }
    return *_dailyLimitController;
}

void QuorbyMiningPanel::UpdateUI()
{
    const int seconds = OfflineTimeHolder::OfflineSeconds();
    // The bar measures the time beyond the minimum, not from zero. If the bounds were 600 and 3600
    // seconds, 2100 seconds would give 1500 / 3000 = 0.5.
    const float progress =
        InverseLerp(MIN_OFFLINE_SECONDS_TO_CLAIM, OfflineTimeHolder::MAX_OFFLINE_SECONDS, static_cast<float>(seconds));
    ProgressBar->SetProgress(progress);
    ProgressBarNeedle->SetActive(progress > NEEDLE_FROM && progress < NEEDLE_TO);

    ClaimCountdownView->SetActive(!CanClaim());
    if (!CanClaim()) {
        // Positive here, since CanClaim is false only below the minimum.
        ClaimCountdownText->SetText(TimeFormat::FormatTime(MIN_OFFLINE_SECONDS_TO_CLAIM - static_cast<float>(seconds)));
    }
    ClaimButton->SetInteractable(CanClaim());
    ClaimX2Button->GetObject().SetActive(CanClaim());
    UpdateRewards(seconds);
}

void QuorbyMiningPanel::Started()
{
    UpdateUI();
    ClaimX2Button->SetPayRewardAction([panel = Ref(*this)] { panel->ClaimX2(); });
}

void QuorbyMiningPanel::Update()
{
    // Polled every frame, because the offline time grows without an event to tell of it.
    Require(CanColletQuickMineReward, "quick-mine value").SetValue(QuickPanel->CanHaveDailyReward());
    Require(CanCollectOfflineReward, "mining value").SetValue(CanClaim());
}

bool QuorbyMiningPanel::CanClaim() { return OfflineTimeHolder::OfflineSeconds() >= MIN_OFFLINE_SECONDS_TO_CLAIM; }

void QuorbyMiningPanel::ClaimTimes(int times)
{
    if (!CanClaim()) {
        return;
    }
    ClaimRewards(times);
    OnClaimEvent.Invoke();
    // The reset comes last, so that the payment and the listeners of the event run before the time
    // is cleared.
    OfflineTimeHolder::Instance()->ResetTime();
}

void QuorbyMiningNotify::Enabled()
{
    for (BoolRef* flag : {CanColletQuickMineReward, CanCollectOfflineReward}) {
        Require(flag, "mining flag").OnValueChanged.Connect(*this, &QuorbyMiningNotify::UpdateDots);
    }
    // Changes made while this was disabled were not heard, so the dots are brought up to date at
    // once.
    UpdateDots();
}

void QuorbyMiningNotify::Disabled()
{
    for (BoolRef* flag : {CanColletQuickMineReward, CanCollectOfflineReward}) {
        Require(flag, "mining flag").OnValueChanged.Disconnect(*this);
    }
}

void QuorbyMiningNotify::UpdateDots()
{
    const bool canClaim = CanCollectOfflineReward->Value();
    RedDot->SetActive(canClaim);
    // Red takes precedence: with both claims open only the red dot shows, and pink means that the
    // quick one alone is open.
    PinkDot->SetActive(!canClaim && CanColletQuickMineReward->Value());
}

} // namespace Game
