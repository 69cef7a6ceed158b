#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"

namespace Engine {
class TextBlock;
}

namespace Game {

/// Counts the uses left today of something that is paid for with a video. It looks at the day only as it is made.
class DailyLimitController {
public:
    Engine::Ref<Engine::TextBlock> RewardedVideoButtonText; ///< Shows the uses left; may be empty.

    DailyLimitController(std::string saveKey, int dailyLimitAmount,
                         Engine::Ref<Engine::TextBlock> rewardedVideoButtonText = {});

    std::string LimitKey() const { return _saveKey + "_limit"; }
    std::string LastPayDateKey() const { return _saveKey + "_lastPayDate"; }

    void LoadDailyLimit();
    /// Refills on any other date than that of the last use.
    void TryResetDailyLimit();
    bool IsDailyLimitReached() const { return _dailyLimitAmount <= 0; }
    /// Does not test the limit.
    void DecreaseDailyLimit();
    void SaveDailyLimit();
    /// Until the next midnight.
    float GetResetTimeSeconds() const;
    void UpdateText() const;

private:
    int _beginningDailyLimitAmount;
    std::string _saveKey;
    int _dailyLimitAmount = 0;
    Engine::DateTime _lastPaymentDate;
};

} // namespace Game
