/*
 * Binds store items to reusable cards and chooses which way to pay each card offers. Bind shows
 * the item, then SetButton picks the main button from the item's pay type, or a crate's card picks
 * the key. Coin, gem and key buttons run the item's OnBuy through SellThrough. A video goes
 * through SellForVideo, which also counts the daily limit down and picks the button again.
 */
#include "game/menus/store/StoreVisuals.h"

#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/menus/ads/AdButtons.h"
#include "game/menus/store/StoreItems.h"
#include "game/progression/keys/BuyerKey.h"
#include "game/progression/keys/PlayerKeyInventory.h"
#include "torvelin/currency/Buyer.h"

using namespace Engine;
using namespace Torvelin;

namespace Game {

void StoreVisualCore::SetButton(StoreObjectCore& data)
{
    // Comes first because the video button asks the controller whether the limit is reached.
    TryInitRwLimitController(data);
    SetButton(data.PayType, data);
}

void StoreVisualCore::SetButton(CurrencyType type, StoreObjectCore& data)
{
    switch (type) {
    case CurrencyType::Coin:
        SetCoinButton(data);
        break;
    case CurrencyType::Gem:
        SetGemButton(data);
        break;
    case CurrencyType::RewardedVideo:
        SetRewardedVideoButton(data);
        break;
    case CurrencyType::Key:
        SetKeyButton(data);
        break;
    }
    // Runs after the main button, since ShowOnly has just hidden the video button and this may
    // show it again. For an item whose pay type is the video it runs twice, in the nested
    // SetButton and here, with the same result.
    if (data.CanPayWithSecondaryRewardedButton) {
        SetExtraRewardedVideoButton(data);
    }
}

void StoreVisualCore::TryInitRwLimitController(StoreObjectCore& data) const
{
    // A controller that the library has already made is kept, and only gets this card's text.
    if (data.DailyLimit && !data.DailyLimitController) {
        data.DailyLimitController.emplace(data.SaveKey, data.DailyLimitAmount);
    }
    // Cards are reused, so a text that the controller already has may by now be another item's.
    if (data.DailyLimitController) {
        data.DailyLimitController->RewardedVideoButtonText = RewardedVideoButtonText;
        data.DailyLimitController->UpdateText();
    }
}

void StoreVisualCore::SetCoinButton(StoreObjectCore& data)
{
    ShowOnly(&*CoinBuyButton);
    CoinBuyButton->SetCost(RoundToInt(data.Price));
    SellThrough(CoinBuyButton->OnBuySuccesAction, data);
}

void StoreVisualCore::SetGemButton(StoreObjectCore& data)
{
    const int cost = RoundToInt(data.Price);
    ShowOnly(&*GemBuyButton);
    GemBuyButton->SetCost(cost);
    SellThrough(GemBuyButton->OnBuySuccesAction, data);
    if (GotoGemTextBlock) {
        GotoGemTextBlock->SetText(Format("{0}", cost));
    }
}

void StoreVisualCore::SetKeyButton(StoreObjectCore& data)
{
    ShowOnly(&*KeyBuyButton);
    // Price plays no part here: a crate costs one key of its own ChestType.
    KeyBuyButton->SetCost(1, Require(dynamic_cast<StoreCrateData*>(&data), "crate for the key").ChestType);
    SellThrough(KeyBuyButton->OnBuySuccesAction, data);
}

void StoreVisualCore::SetRewardedVideoButton(StoreObjectCore& data)
{
    // With a secondary button the video is offered beside the main one, so the main one takes the
    // other pay type. That type must not be the video, or the two methods would call each other
    // without end.
    if (data.IsDailyLimitReached() || data.CanPayWithSecondaryRewardedButton) {
        SetButton(data.AfterDailyLimitPayType, data);
        return;
    }
    ShowOnly(&*RewardedVideoButton);
    SellForVideo(data);
}

void StoreVisualCore::SetExtraRewardedVideoButton(StoreObjectCore& data)
{
    // Touches only the video button, so the main one stays as ShowOnly left it.
    RewardedVideoButton->GetObject().SetActive(!data.IsDailyLimitReached());
    SellForVideo(data);
}

void StoreVisualCore::Unbind()
{
    ShowOnly(nullptr);
    CoinBuyButton->OnBuySuccesAction.Clear();
    GemBuyButton->OnBuySuccesAction.Clear();
    KeyBuyButton->OnBuySuccesAction.Clear();
    // StoreCrateVisual::Bind makes this connection. If it stayed, a key change would make an
    // unbound card show a button again for its old item.
    PlayerKeyInventory::OnKeyInventoryChanged->Disconnect(*this);
}

void StoreVisualCore::ShowItem(const StoreObjectCore& data) const
{
    RewardNameText->SetText(data.Name);
    RewardIcon->SetImage(data.Icon);
    ItemBg->SetImage(data.ItemBgImage);
}

void StoreVisualCore::ShowOnly(const Component* button) const
{
    const std::initializer_list<const Component*> buttons{&*CoinBuyButton, &*GemBuyButton, &*KeyBuyButton,
                                                          &*RewardedVideoButton};
    for (const Component* each : buttons) {
        // Compares addresses, so at most one button ends up active, and nullptr hides all four.
        each->GetObject().SetActive(each == button);
    }
}

// Hiding a button leaves it its action: the last key swaps the buttons before its own purchase is through.
void StoreVisualCore::SellThrough(Signal<>& onBought, StoreObjectCore& data)
{
    // Without this, a card bound to a second item would keep the first one's OnBuy, and one
    // purchase would queue the rewards of both.
    onBought.Clear();
    onBought.Connect(data, &StoreObjectCore::OnBuy);
}

void StoreVisualCore::SellForVideo(StoreObjectCore& data)
{
    RewardedVideoButton->SetButtonPlacementName(data.RewardedPlacementID);
    // The item is captured by reference, so it has to outlive the action.
    RewardedVideoButton->SetPayRewardAction([card = Ref(*this), &data] {
        data.OnBuy();
        if (data.DailyLimitController) {
            data.DailyLimitController->DecreaseDailyLimit();
        }
        // Has to follow the decrease. If that was the last use, the limit now counts as reached,
        // and the main button moves to AfterDailyLimitPayType or the extra one is hidden.
        card->SetButton(data);
    });
}

void StoreCrateVisual::Bind(StoreCrateData& data)
{
    _data = &data;
    ShowItem(data);
    DescriptionText->SetText(data.Description);
    // Also here, since a card that starts on its key button may still offer a video.
    TryInitRwLimitController(data);

    // Keeps the card at one connection when it is bound again without an Unbind between.
    PlayerKeyInventory::OnKeyInventoryChanged->Disconnect(*this);
    PlayerKeyInventory::OnKeyInventoryChanged->Connect(*this, &StoreCrateVisual::UpdateButton);
    UpdateButton();
}

void StoreCrateVisual::UpdateButton()
{
    StoreCrateData& crate = Require(_data, "bound crate");
    // A fitting key goes before the item's own pay type. As this runs on each key change, the card
    // returns to that pay type once the last such key is spent.
    if (PlayerKeyInventory::HasKey(crate.ChestType)) {
        SetButton(CurrencyType::Key, crate);
    } else {
        SetButton(crate);
    }
}

void StorePackVisual::SetActivateDescription(bool isActive) const
{
    DescriptionText->GetObject().SetActive(isActive);
    RewardParent->SetActive(!isActive);
}

void StorePackVisual::BindPack(StoreObjectCore& data, int amount)
{
    ShowItem(data);
    DescriptionText->SetText(data.Description);
    SetActivateDescription(!data.Description.empty());
    RewardAmountText->SetText(Format("+{}", amount));
    SetButton(data);
}

// A temporary reward turns the seconds into coins, just as OnBuy does. The figure is worked out as
// the card is bound, while OnBuy works out its own at the purchase.
void StoreCoinVisual::Bind(StoreCoinData& data) { BindPack(data, CoinTimeReward(data.Seconds).Amount); }

void StoreGemVisual::Bind(StoreGemData& data) { BindPack(data, data.GemAmount()); }

} // namespace Game
