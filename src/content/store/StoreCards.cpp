/*
 * Builds the four card templates of the store: two kinds of crate and two kinds of currency pack.
 * Each template pairs a name with a function that lays out a card on a scene object, adds an
 * ItemView with the visual for that kind, and hands the visual the blocks it has made. The picture
 * and the pay buttons come from shared helpers, so a change there reaches all four cards. Names,
 * descriptions and reward icons start empty and the pay buttons start hidden; the visual holds the
 * references to them.
 */
#include "content/store/StoreCards.h"

#include "content/ads/VideoButtons.h"
#include "content/menu/MenuEvents.h"
#include "content/progression/Progression.h"
#include "content/ui/Icons.h"
#include "content/ui/Looks.h"
#include "engine/render/Sprite.h"
#include "game/menus/ads/AdButtons.h"
#include "game/menus/store/SparkleAnimation.h"
#include "game/menus/store/StoreVisuals.h"
#include "game/progression/keys/BuyerKey.h"
#include "torvelin/currency/Buyer.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;
using Content::Ui::Builder;
using Content::Ui::FILL;

namespace Content {

namespace {

constexpr float PADDING = 18.0f;
constexpr float BUTTON_HEIGHT = 136.0f;
constexpr float BUTTON_GAP = 12.0f;

// Gaps lie only between cards, so one extra gap is added before the division and then taken off
// each card. Two columns give (1100 + 28) / 2 - 28 = 536, three give 348, and 3 * 348 + 2 * 28 is
// 1100 again.
constexpr float CardWidth(int columns)
{
    return (STORE_WIDTH + STORE_SPACING) / static_cast<float>(columns) - STORE_SPACING;
}

/// The item on its background, among sparkles.
Builder AddPicture(const Builder& card, StoreVisualCore& visual, float iconSize)
{
    const auto picture = card.Shape("Picture", Color::White(), Theme().CardRadius - PADDING * 0.5f);
    picture.Get<UiBlock2D>().ImageMode = ImageMode::Cover;
    picture.Outlined();
    visual.ItemBg = picture;

    const auto icon = picture.Icon(nullptr, iconSize);
    visual.RewardIcon = icon;
    // The places are shares of the icon's size from its centre, so the sparkles scale with it: at
    // 380 the first is 129.2 to the left, 106.4 along y and 83.6 in size.
    for (const Vector2 place : {Vector2{-0.34f, 0.28f}, Vector2{0.36f, 0.34f}, Vector2{0.26f, -0.2f}}) {
        const auto sparkle = icon.Icon(Icons::Twinkle, iconSize * 0.22f);
        sparkle.At(Align::Center, place.X * iconSize, place.Y * iconSize).Add<SparkleAnimation>();
    }
    return picture;
}

/// Says what is missing when a click on `button` will buy nothing.
template <class Payer>
void HintWhenShort(const Builder& button, const char* hint)
{
    // The button must already carry its Payer, which is only looked up here. `hint` is kept as a
    // bare pointer and read on a later click, so it must live as long as the button; the callers
    // pass literals.
    auto& payer = button.Get<Payer>();
    button.Block().OnRelease.Connect(payer, [&payer, hint] {
        if (!payer.CanAfford()) {
            MenuEvents().Hint->SetValue(hint);
        }
    });
}

Builder AddPriceButton(const Builder& parent, CurrencyType currency)
{
    const bool isCoins = currency == CurrencyType::Coin;
    const auto button = parent.PriceButton(isCoins ? "BuyWithCoins" : "BuyWithGems").Size(FILL, BUTTON_HEIGHT);
    button.Find("Currency").Get<UiBlock2D>().SetImage(&(isCoins ? Icons::Coin : Icons::Gem).Get());
    button.Find("Price").Get<TextBlock>().SetFontSize(60);
    // PriceButton brings its own Buyer, which only needs to be told the currency; this comes
    // before the hint, which asks that same Buyer.
    button.Get<Buyer>().CurrencyType = currency;
    HintWhenShort<Buyer>(button, isCoins ? "Not enough coins" : "Not enough gems");
    return button.Hidden();
}

Builder AddKeyButton(const Builder& parent)
{
    const auto button = parent.Button("BuyWithKey", Theme().Green).Size(FILL, BUTTON_HEIGHT);
    // A plain button has no payer, so BuyerKey is added first: the greying, the hint and the click
    // below all work through it.
    auto& buyer = button.Add<BuyerKey>();
    buyer.ImageLibrary = Progression().KeyImages;
    buyer.KeyImage = button.Icon(nullptr, 96);
    buyer.CostText = button.Label("", Theme().HeadingFont);

    button.Get<Ui::ButtonLook>().GreyWhileShort(buyer);
    HintWhenShort<BuyerKey>(button, "Find keys in daily rewards and missions");
    return button.OnClick(buyer, &BuyerKey::AttemptToBuy).Hidden();
}

/// A column as high as the buttons that are shown.
void AddButtons(const Builder& parent, StoreVisualCore& visual)
{
    const auto buttons = parent.Column("Buttons", BUTTON_GAP);
    const auto video = AddVideoButton(buttons, "BuyWithVideo", "WATCH").Size(FILL, BUTTON_HEIGHT).Hidden();
    visual.RewardedVideoButton = video;
    visual.RewardedVideoButtonText = video.Find("Caption");
    visual.CoinBuyButton = AddPriceButton(buttons, CurrencyType::Coin);
    visual.GemBuyButton = AddPriceButton(buttons, CurrencyType::Gem);
    visual.KeyBuyButton = AddKeyButton(buttons);
}

Builder AddDescription(const Builder& parent) { return parent.Label("", Theme().SmallFont).Wrapped(); }

void BuildCrateCard(SceneObject& object)
{
    const auto card = Builder(object).Size(CardWidth(2), 900).Card("Card").AsColumn(BUTTON_GAP).Padding(PADDING);
    auto& visual = object.Add<ItemView>().SetVisuals<StoreCrateVisual>();
    visual.RewardNameText = card.Label("", Theme().HeadingFont).Size(FILL, 84);
    AddPicture(card, visual, 380);
    visual.DescriptionText = AddDescription(card).Size(FILL, 56);
    AddButtons(card, visual);
}

void BuildWideCrateCard(SceneObject& object)
{
    const auto card = Builder(object).Size(STORE_WIDTH, 500).Card("Card", Theme().Purple).AsRow().Padding(PADDING);
    auto& visual = object.Add<ItemView>().SetVisuals<StoreCrateWideVisual>();
    // As wide as the inside of a normal crate card, 536 - 2 * 18 = 500; the name, description and
    // buttons share the column beside it.
    AddPicture(card, visual, 440).Width(CardWidth(2) - 2 * PADDING);
    const auto text = card.Group("Text").AsColumn(BUTTON_GAP).Padding({16, 8, 16, 4});
    visual.RewardNameText = text.Label("", Theme().TitleFont).Size(FILL, 110).Tint(Theme().GoldText);
    visual.DescriptionText = text.Label("", 46).Wrapped().Size(FILL, FILL);
    AddButtons(text, visual);
}

// `Visual` must derive from StorePackVisual, since the coin and gem cards are filled through that
// base.
template <class Visual>
void BuildPackCard(SceneObject& object, const Icons::Picture& currencyIcon)
{
    const auto card = Builder(object).Size(CardWidth(3), 680).Card("Card").AsColumn(BUTTON_GAP).Padding(PADDING);
    StorePackVisual& visual = object.Add<ItemView>().SetVisuals<Visual>();
    visual.RewardNameText = card.Label("").Size(FILL, 68);
    AddPicture(card, visual, 280);
    visual.DescriptionText = AddDescription(card).Size(FILL, 76);

    const auto amount = card.Row("Amount", 8).Height(76);
    amount.Icon(currencyIcon, 68);
    // At its widest the row still fits: icon 68, gap 8 and text 230 make 306, within the 348 - 2 *
    // 18 = 312 inside the padding.
    visual.RewardAmountText = amount.Label("", 58).MaxWidth(230);
    visual.RewardParent = amount;
    AddButtons(card, visual);
}

} // namespace

Prefab CrateCardTemplate() { return {"CrateCard", BuildCrateCard}; }

Prefab WideCrateCardTemplate() { return {"WideCrateCard", BuildWideCrateCard}; }

// BuildPackCard needs a picture besides the object, so a lambda supplies it and also picks the
// visual.
Prefab CoinCardTemplate()
{
    return {"CoinPackCard", [](SceneObject& object) { BuildPackCard<StoreCoinVisual>(object, Icons::Coin); }};
}

Prefab GemCardTemplate()
{
    return {"GemPackCard", [](SceneObject& object) { BuildPackCard<StoreGemVisual>(object, Icons::Gem); }};
}

} // namespace Content
