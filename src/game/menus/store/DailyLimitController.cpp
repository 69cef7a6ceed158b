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
    const DateTime now = DateTime::Now();
    _dailyLimitAmount = SaveStore::Load(LimitKey(), _beginningDailyLimitAmount);
    _lastPaymentDate = SaveStore::Load(LastPayDateKey(), now);
    // More uses than a day gives, or a count that was damaged, could pay twice: the day's uses count as spent. A date
    // that was damaged counts as now, and so does a later date, after the clock was set back: refilled then, the day's
    // uses would be given twice. All are saved, for a file set aside would count as missing: a missing count as a
    // fresh day's, and a missing date as now again at every launch, which would never refill.
    const bool isCountDamaged = _dailyLimitAmount > _beginningDailyLimitAmount || SaveStore::WasDamaged(LimitKey());
    if (isCountDamaged) {
        _dailyLimitAmount = 0;
    }
    const bool isDateAhead = _lastPaymentDate.Date() > now.Date();
    if (isDateAhead) {
        _lastPaymentDate = now;
    }
    if (isCountDamaged || isDateAhead || SaveStore::WasDamaged(LastPayDateKey())) {
        SaveDailyLimit();
    }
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
