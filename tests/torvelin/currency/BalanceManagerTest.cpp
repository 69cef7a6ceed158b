/*
 * Checks how balances are kept and stored. Amounts go in through static calls, are written to the
 * save store on certain occasions, and are read back by a new manager after a relaunch.
 */
#include "torvelin/currency/BalanceManager.h"

#include "engine/save/SaveStore.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Torvelin;

namespace {

using BalanceManagerTest = Testing::EngineTest;

TEST_F(BalanceManagerTest, BalancesSurviveARelaunchAndStopAtTheIntLimits)
{
    Make<BalanceManager>();
    BalanceManager::AddToBalance(MAX_INT, CurrencyType::Coin);
    // The coin balance is already at MAX_INT, so these five must be dropped instead of wrapping
    // the sum round to a negative number.
    BalanceManager::AddToBalance(5, CurrencyType::Coin);
    BalanceManager::AddToBalance(7, CurrencyType::Gem);
    BalanceManager::AddToBalance(50, CurrencyType::Key);

    Relaunch();
    Make<BalanceManager>();

    EXPECT_EQ(BalanceManager::CurrentCoinBalance(), MAX_INT);
    EXPECT_TRUE(BalanceManager::CanAfford(7, CurrencyType::Gem));
    EXPECT_FALSE(BalanceManager::CanAfford(8, CurrencyType::Gem));
    // A price of zero is still refused for this currency.
    EXPECT_FALSE(BalanceManager::CanAfford(0, CurrencyType::RewardedVideo));
}

TEST_F(BalanceManagerTest, ItSavesOnPauseFocusLossAndDisablingAndThenDropsItsSubscribers)
{
    auto& manager = Make<BalanceManager>();
    int notices = 0;
    BalanceManager::OnCoinBalanceChange->Connect(*this, [&] { ++notices; });
    // Disabling must come last because it drops the subscribers. Every round adds 1 coin and 10
    // gems, so after round two the store must hold 2 and 20.
    const std::function<void()> occasions[] = {[&] { App().SetFocus(false); }, [&] { App().SetPaused(true); },
                                               [&] { manager.SetEnabled(false); }};
    for (const auto& occasion : occasions) {
        BalanceManager::AddToBalance(1, CurrencyType::Coin);
        BalanceManager::AddToBalance(10, CurrencyType::Gem);
        occasion();
        EXPECT_EQ(SaveStore::Load("Balance_Money", 0), notices);
        EXPECT_EQ(SaveStore::Load("Balance_Gems", 0), notices * 10);
    }

    // The manager is disabled by now, so this change goes unheard and the count stays at 3.
    BalanceManager::AddToBalance(1, CurrencyType::Coin);
    EXPECT_EQ(notices, 3);
}

} // namespace
