#pragma once

#include "engine/assets/Asset.h"

namespace Torvelin {
class BoolRef;
}

namespace Game {

class StoreCoinData;
class StoreCrateData;
class StoreGemData;
class StoreObjectCore;

/// Everything the store sells.
class StoreLibrary final : public Engine::Asset {
public:
    std::vector<StoreCrateData*> Crates; ///< The wide ones too.
    std::vector<StoreGemData*> Gems;
    std::vector<StoreCoinData*> Coins;
    Torvelin::BoolRef* HaveDailyRewardedVideo = nullptr;

    /// Gives every daily-limited item a new controller, which is what lets a new day refill it.
    void TryInitRwLimitController();
    void UpdateHaveRewardedVideoRef() const;

private:
    std::vector<StoreObjectCore*> _dailyRewardedVideoObjects;
};

} // namespace Game
