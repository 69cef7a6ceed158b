#pragma once

#include "engine/ui/ItemView.h"
#include "torvelin/currency/CurrencyType.h"

namespace Engine {
class TextBlock;
class UiBlock2D;
} // namespace Engine

namespace Torvelin {
class Buyer;
}

namespace Game {

class BuyerKey;
class StoreCoinData;
class StoreCrateData;
class StoreGemData;
class StoreObjectCore;
class TorvelinRewardedButton;

/// Base of the store's cards: one main way to pay, and perhaps a video beside it.
class StoreVisualCore : public Engine::ItemVisuals {
public:
    Engine::Ref<Engine::TextBlock> RewardNameText;
    Engine::Ref<Engine::UiBlock2D> RewardIcon;
    Engine::Ref<Torvelin::Buyer> CoinBuyButton;
    Engine::Ref<Torvelin::Buyer> GemBuyButton;
    Engine::Ref<TorvelinRewardedButton> RewardedVideoButton;
    Engine::Ref<BuyerKey> KeyBuyButton;
    Engine::Ref<Engine::TextBlock> RewardedVideoButtonText;
    Engine::Ref<Engine::UiBlock2D> ItemBg;
    Engine::Ref<Engine::TextBlock> GotoGemTextBlock; ///< A second place for a gem price; may be empty.

    /// Offers the item's own way to pay.
    void SetButton(StoreObjectCore& data);
    void SetButton(Torvelin::CurrencyType type, StoreObjectCore& data);
    /// Makes a daily-limited item count its uses on this card.
    void TryInitRwLimitController(StoreObjectCore& data) const;
    void SetCoinButton(StoreObjectCore& data);
    void SetGemButton(StoreObjectCore& data);
    /// Only for a crate.
    void SetKeyButton(StoreObjectCore& data);
    void SetRewardedVideoButton(StoreObjectCore& data);
    void SetExtraRewardedVideoButton(StoreObjectCore& data);
    void Unbind();

protected:
    void ShowItem(const StoreObjectCore& data) const;

private:
    void ShowOnly(const Engine::Component* button) const;
    static void SellThrough(Engine::Signal<>& onBought, StoreObjectCore& data);
    void SellForVideo(StoreObjectCore& data);
};

/// A crate's card. It asks for a key whenever the player has one that fits.
class StoreCrateVisual : public StoreVisualCore {
public:
    Engine::Ref<Engine::TextBlock> DescriptionText;

    void Bind(StoreCrateData& data);
    void UpdateButton();

private:
    StoreCrateData* _data = nullptr;
};

/// The card of a crate that takes a row to itself.
class StoreCrateWideVisual final : public StoreCrateVisual {};

/// Base of the packs' cards, which show a description if there is one and else the amount.
class StorePackVisual : public StoreVisualCore {
public:
    Engine::Ref<Engine::TextBlock> RewardAmountText;
    Engine::Ref<Engine::TextBlock> DescriptionText;
    Engine::Ref<Engine::SceneObject> RewardParent;

    void SetActivateDescription(bool isActive) const;

protected:
    void BindPack(StoreObjectCore& data, int amount);
};

/// A coin pack's card.
class StoreCoinVisual final : public StorePackVisual {
public:
    void Bind(StoreCoinData& data);
};

/// A gem pack's card.
class StoreGemVisual final : public StorePackVisual {
public:
    void Bind(StoreGemData& data);
};

} // namespace Game
