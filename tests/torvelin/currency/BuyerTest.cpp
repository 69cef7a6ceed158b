/*
 * Follows a purchase from the balance to what the player sees. A buyer compares its price with the
 * balance of its currency and reports the result through signals, which the fixture writes into
 * one string so that their order can be checked. Balance labels and an upgrade button are then
 * tested on the same static balances.
 */
#include "torvelin/currency/Buyer.h"

#include "engine/save/SaveStore.h"
#include "engine/ui/TextBlock.h"
#include "support/EngineTest.h"
#include "torvelin/currency/BalanceManager.h"
#include "torvelin/currency/MoneyText.h"
#include "torvelin/events/GameEvent.h"
#include "torvelin/upgrades/UpgradableSo.h"
#include "torvelin/upgrades/UpgradeableButton.h"

using namespace Engine;
using namespace Torvelin;

namespace {

class BuyerTest : public Testing::EngineTest {
protected:
    BuyerTest()
    {
        Control.CostText = Make<TextBlock>();
        Control.SetCost(100);
        // The handlers connect after the price is set, so Trace holds nothing from the setup
        // itself.
        Control.OnCanAfford.Connect(*this, [this] { Trace += "can;"; });
        Control.OnCannotAfford.Connect(*this, [this] { Trace += "cannot;"; });
        Control.OnBuySuccess.Connect(*this, [this] { Trace += "bought;"; });
        Control.OnBuySuccesAction.Connect(*this, [this] { Trace += "action;"; });
    }

    Buyer& Control = Make<Buyer>();
    std::string Trace;
};

TEST_F(BuyerTest, ItTakesOnlyAnAffordablePriceAndReevaluatesBeforeReportingTheBuy)
{
    BalanceManager::AddToBalance(99, CurrencyType::Coin);
    Control.AttemptToBuy();
    BalanceManager::AddToBalance(1, CurrencyType::Coin);
    Control.AttemptToBuy();

    // 99 coins give the first cannot, and the attempt at that point adds nothing. The hundredth
    // coin gives can. The purchase empties the balance, so cannot is reported before bought and
    // action.
    EXPECT_EQ(Trace, "cannot;can;cannot;bought;action;");
    EXPECT_EQ(BalanceManager::CurrentCoinBalance(), 0);
}

TEST_F(BuyerTest, ItHearsOnlyItsOwnCurrencyAndOnlyWhileEnabled)
{
    Control.SetEnabled(false);
    Control.SetCurrencyType(CurrencyType::Gem);
    BalanceManager::AddToBalance(1, CurrencyType::Gem);
    Control.SetEnabled(true);
    BalanceManager::AddToBalance(500, CurrencyType::Coin);
    BalanceManager::AddToBalance(500, CurrencyType::Gem);
    // The 500 coins would cover the price of 100, yet can appears once, for the gem balance of 1 +
    // 500. The gem added while disabled counts towards it although nobody was told.
    EXPECT_EQ(Trace, "cannot;cannot;can;");

    Control.SetEnabled(false);
    // A currency the buyer cannot listen to is rejected at once, even while it is disabled.
    EXPECT_THROW(Control.SetCurrencyType(CurrencyType::Key), std::out_of_range);
}

TEST_F(BuyerTest, BalanceLabelsFollowTheirCurrencyAndTheNewestShownIsTheFlyTarget)
{
    const auto addLabel = [&]() -> MoneyText& {
        return Make<MoneyText>([&](MoneyText& t) { t.Text = Make<TextBlock>(); });
    };
    auto& topBar = addLabel();
    auto& popup = addLabel();
    EXPECT_EQ(BalanceManager::ActiveCoinBalanceText().Get(), &popup.GetTransform());
    // Hiding the newest label hands the role back to the one shown before it. With no gem label
    // made, the gem target stays empty.
    popup.SetEnabled(false);
    EXPECT_EQ(BalanceManager::ActiveCoinBalanceText().Get(), &topBar.GetTransform());
    EXPECT_FALSE(BalanceManager::ActiveGemBalanceText());

    BalanceManager::AddToBalance(12'345, CurrencyType::Coin);
    EXPECT_EQ(topBar.Text->Text(), "12.3K");
}

TEST_F(BuyerTest, AnUpgradeButtonSellsLevelsUpToTheMaximumAndALoadedLevelStaysInRange)
{
    // The level must be in the store before the asset is set up, since the first labels already
    // expect level 2: the second cost, 20.5, shown as 20, and the second value, 1.5.
    SaveStore::Save("Speed_Level", 2);
    auto& data = Assets::Add<UpgradableSo>("Speed");
    data.UniqueSaveKey = "Speed";
    data.MaximumLevel = 3;
    data.UpgradeEvent = &Assets::Add<GameEvent>("Upgraded");
    data.CostDetails.ManualValues = {10, 20.5f};
    data.ValueDetails.ManualValues = {1, 1.5f, 20};
    auto& button = Make<UpgradeableButton>([&](UpgradeableButton& b) {
        b.UpgradeData = &data;
        b.BuyController = Control;
        b.CurrentValueText = {{"x", "", Make<TextBlock>()}, UpgradeableButton::TextType::Value};
        // This connection is what turns a successful payment into a new level.
        Control.OnBuySuccess.Connect(b, &UpgradeableButton::BuySuccessful);
    });
    const auto labels = [&] { return Control.CostText->Text() + " " + button.CurrentValueText.Text->Text(); };
    EXPECT_EQ(labels(), "20 x1.5");

    BalanceManager::AddToBalance(100, CurrencyType::Coin);
    Control.AttemptToBuy();
    // The purchase has already reached the maximum of 3, so this further upgrade must change
    // neither the level nor the save.
    data.Upgrade();
    EXPECT_EQ(labels(), "MAX x20");
    EXPECT_EQ(SaveStore::Load("Speed_Level", 0), 3);

    // Saved levels outside 1 to 3 are pulled to the nearer end: 12 loads as 3 and counts as maxed
    // out, 0 and -5 load as 1.
    const struct {
        int Saved, Loaded;
        bool IsMaxedOut;
    } loads[] = {{12, 3, true}, {0, 1, false}, {-5, 1, false}};
    for (const auto& load : loads) {
        SaveStore::Save("Speed_Level", load.Saved);
        data.Load();
        EXPECT_EQ(data.Level(), load.Loaded) << load.Saved;
        EXPECT_EQ(data.IsMaxedOut, load.IsMaxedOut) << load.Saved;
    }
}

} // namespace
