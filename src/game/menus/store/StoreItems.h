#pragma once

#include "engine/assets/Asset.h"
#include "game/menus/store/DailyLimitController.h"
#include "game/progression/keys/CrateTypes.h"
#include "game/progression/rewards/LootRewardKinds.h"
#include "torvelin/currency/CurrencyType.h"

namespace Engine {
class Sprite;
}

namespace Torvelin {
class GameEvent;
}

namespace Game {

class StoreCrateDataRef;

/// Something the store sells, and how it is paid for.
class StoreObjectCore : public Engine::Asset {
public:
    Engine::Sprite* Icon = nullptr;
    Engine::Sprite* ItemBgImage = nullptr;
    std::string Name; ///< What the player reads.
    std::string Description;
    Torvelin::CurrencyType PayType = Torvelin::CurrencyType::Coin;
    float Price = 0.0f; ///< Coins or gems.
    bool CanPayWithSecondaryRewardedButton = false;
    bool DailyLimit = false; ///< Limits only what videos buy.
    std::string RewardedPlacementID;
    int DailyLimitAmount = 0;
    std::string SaveKey;
    /// Stands in for a video that is used up or has the secondary button; never a video itself.
    Torvelin::CurrencyType AfterDailyLimitPayType = Torvelin::CurrencyType::Coin;
    Torvelin::GameEvent* RewardResultsOpen = nullptr;
    std::optional<Game::DailyLimitController> DailyLimitController; ///< Not authored.

    /// Queues the item's rewards and asks for the results panel. The caller has taken the price.
    virtual void OnBuy() = 0;

    bool IsDailyLimitReached() const { return DailyLimitController && DailyLimitController->IsDailyLimitReached(); }

protected:
    void OpenResults() const;
};

/// The whole numbers from X up to, but without, Y; X alone when they are equal.
struct AmountRange {
    int X = 0;
    int Y = 0;
};

/// One row of what a crate holds. Each flag that is set gives its reward.
struct CrateRewardData {
    bool Coin = false;
    int CoinSeconds = 0;
    bool Token = false;
    AmountRange TokenRange;
    bool Equipment = false;
    AmountRange EquipmentRange;
    EquipmentRewardSo* EquipmentData = nullptr;
    bool Xp = false;
    int XpSeconds = 0;
    bool Key = false;
    AmountRange KeyRange;
    CrateTypes KeyType = CrateTypes::Bronze;
};

/// A crate, whose rewards are rolled as it is bought.
class StoreCrateData : public StoreObjectCore {
public:
    std::vector<CrateRewardData> ChestRewardsData;
    StoreCrateDataRef* SelectedCrate = nullptr;
    CrateTypes ChestType = CrateTypes::Bronze; ///< The key that opens it.
    Torvelin::GameEvent* OnAnyCrateOpen = nullptr;

    void OnBuy() override;
};

/// A crate that is shown on the wide card.
class StoreCrateWideData final : public StoreCrateData {};

/// The coins that a span of play is worth at the player's level.
class StoreCoinData final : public StoreObjectCore {
public:
    int Seconds = 0;

    void OnBuy() override;
};

/// A fixed number of gems.
class StoreGemData final : public StoreObjectCore {
public:
    std::shared_ptr<GemReward> RewardData;

    int GemAmount() const { return Engine::Require(RewardData.get(), "gem reward").Amount; }
    void OnBuy() override;
};

} // namespace Game
