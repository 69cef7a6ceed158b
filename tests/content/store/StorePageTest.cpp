/*
 * Checks how the store page scrolls to its packs, and that its prices leave no profit in trading
 * to and fro. Each test starts with the store tab open. The scrolling tests tap a jump button,
 * wait for it to come to rest and compare screen rectangles; the price test works on the loaded
 * library alone.
 */
#include "content/GameTest.h"
#include "content/progression/Progression.h"
#include "content/store/StoreAssets.h"
#include "engine/ui/UiBlock.h"
#include "engine/ui/UiQueries.h"
#include "game/menus/store/StoreItems.h"
#include "game/menus/store/StoreLibrary.h"
#include "game/menus/widgets/VekaScrollHelper.h"

using namespace Content;
using namespace Engine;
using namespace Game;
using Torvelin::CurrencyType;

namespace {

class StoreScreen : public Testing::GameTest {
protected:
    void SetUp() override { ASSERT_TRUE(Play("wait-scene MainMenu\n wait 1\n tap StoreTab\n wait 1")); }

    bool IsWhollyInView(std::string_view grid) const
    {
        const auto view = UiQueries::ScreenRect(Find<UiBlock>("StoreScroller"));
        const auto cards = UiQueries::ScreenRect(Find<UiBlock>(grid));
        // Two opposite corners are enough for upright rectangles. A grid larger than the scroller
        // could never pass.
        return view.Contains(cards.Min) && view.Contains(cards.Max);
    }

    /// What the item costs once its videos are used up.
    static bool Costs(const StoreObjectCore& item, CurrencyType currency)
    {
        // An item paid for by video has a second price for when the daily limit is reached, and
        // that one is compared; the others have just their normal price.
        return (item.PayType == CurrencyType::RewardedVideo ? item.AfterDailyLimitPayType : item.PayType) == currency;
    }
};

TEST_F(StoreScreen, TheJumpButtonsComeToRestOnTheirPacks)
{
    // The grid must be out of view at first, or the jump would prove nothing. The check on the
    // coins below serves the second jump in the same way.
    EXPECT_FALSE(IsWhollyInView("GemsGrid"));
    ASSERT_TRUE(Play("tap GoToGems\n wait 1"));
    EXPECT_TRUE(IsWhollyInView("GemsGrid"));
    EXPECT_FALSE(IsWhollyInView("CoinsGrid"));

    ASSERT_TRUE(Play("tap GoToCoins\n wait 1.5"));
    // The coins lie at the very end, so the scroller has to stop at its limit of 1 and not beyond
    // or short of it.
    EXPECT_NEAR(Find<VekaScrollHelper>("StoreScroller").GetCurrentScrollPercent(), 1.0f, 0.001f);
    EXPECT_TRUE(IsWhollyInView("CoinsGrid"));
}

TEST_F(StoreScreen, LeavingInTheMiddleOfAJumpDoesNotJamTheNext)
{
    // Leaves 0.1 s into a jump, while it is still under way, and then asks for a different one
    // after coming back.
    ASSERT_TRUE(Play("tap GoToCoins\n wait 0.1\n tap BattleTab\n wait 1\n tap StoreTab\n wait 1\n"
                     "tap GoToGems\n wait 1"));
    EXPECT_TRUE(IsWhollyInView("GemsGrid"));
}

// Coin packs grow with the level and prices do not, so some level always gains; it must lie beyond all play.
TEST_F(StoreScreen, TradingCoinsForGemsAndBackGainsNothingUpToLevel100)
{
    // Set before any pack is valued, because the coins given for a pack's seconds depend on the
    // current level.
    Progression().CurrentLevel->SetValue(100);
    for (const StoreGemData* gems : Store().Library->Gems) {
        for (const StoreCoinData* coins : Store().Library->Coins) {
            if (Costs(*gems, CurrencyType::Coin) && Costs(*coins, CurrencyType::Gem)) {
                // Both rates are in coins for one gem. If 10 gems cost 1000 coins, a gem costs
                // 100; a pack giving 900 coins for 10 gems returns 90 for each, so the round trip
                // loses.
                const float paidForAGem = gems->Price / static_cast<float>(gems->GemAmount());
                const float gotForAGem = static_cast<float>(CoinTimeReward(coins->Seconds).Amount) / coins->Price;
                EXPECT_LE(gotForAGem, paidForAGem) << gems->Name << " and " << coins->Name;
            }
        }
    }
}

} // namespace
