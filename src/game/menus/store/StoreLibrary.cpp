/*
 * Gives the daily-limited items their controllers and publishes whether one of them still has a
 * video left. TryInitRwLimitController has to run first, since UpdateHaveRewardedVideoRef looks
 * through the list that it builds.
 */
#include "game/menus/store/StoreLibrary.h"

#include "game/menus/store/StoreItems.h"
#include "torvelin/values/ReferenceValues.h"

#include <algorithm>

namespace Game {

void StoreLibrary::TryInitRwLimitController()
{
    // Emptied first, or a second run would list each item twice.
    _dailyRewardedVideoObjects.clear();
    const auto initLimits = [this](const auto& items) {
        for (StoreObjectCore* item : items) {
            if (item->DailyLimit) {
                item->DailyLimitController.emplace(item->SaveKey, item->DailyLimitAmount);
                _dailyRewardedVideoObjects.push_back(item);
            }
        }
    };
    initLimits(Crates);
    initLimits(Gems);
    initLimits(Coins);
}

void StoreLibrary::UpdateHaveRewardedVideoRef() const
{
    // all_of is true for an empty list, so without limited items the value becomes false.
    const bool isAllUsed = std::ranges::all_of(_dailyRewardedVideoObjects, &StoreObjectCore::IsDailyLimitReached);
    Engine::Require(HaveDailyRewardedVideo, "daily-video value").SetValue(!isAllUsed);
}

} // namespace Game
