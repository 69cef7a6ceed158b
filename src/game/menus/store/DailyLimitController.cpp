#include "game/menus/store/DailyLimitController.h"

#include "engine/core/Format.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/TextBlock.h"

using namespace Engine;

namespace Game {

DailyLimitController::DailyLimitController(std::string saveKey, int dailyLimitAmount,
                                           Ref<TextBlock> rewardedVideoButtonText)
    : RewardedVideoButtonText(rewardedVideoButtonText), _beginningDailyLimitAmount(dailyLimitAmount),
      _saveKey(std::move(saveKey))
{
    LoadDailyLimit();
    TryResetDailyLimit();
}

void DailyLimitController::LoadDailyLimit()
{
    _dailyLimitAmount = SaveStore::Load(LimitKey(), _beginningDailyLimitAmount);
    _lastPaymentDate = SaveStore::Load(LastPayDateKey(), DateTime::Now());
    UpdateText();
}

void DailyLimitController::TryResetDailyLimit()
{
    if (_lastPaymentDate.Date() == DateTime::Today()) {
        return;
    }
    _dailyLimitAmount = _beginningDailyLimitAmount;
    _lastPaymentDate = DateTime::Now();
    SaveDailyLimit();
}

void DailyLimitController::DecreaseDailyLimit()
{
    _dailyLimitAmount = SaturatingSubtract(_dailyLimitAmount, 1);
    _lastPaymentDate = DateTime::Now();
    SaveDailyLimit();
}

void DailyLimitController::SaveDailyLimit()
{
    SaveStore::Save(LimitKey(), _dailyLimitAmount);
    SaveStore::Save(LastPayDateKey(), _lastPaymentDate);
    UpdateText();
}

float DailyLimitController::GetResetTimeSeconds() const
{
    const DateTime now = DateTime::Now();
    return static_cast<float>((now.Date().AddDays(1) - now).TotalSeconds());
}

void DailyLimitController::UpdateText() const
{
    if (RewardedVideoButtonText) {
        RewardedVideoButtonText->SetText(Format("({0}) WATCH", _dailyLimitAmount));
    }
}

} // namespace Game
