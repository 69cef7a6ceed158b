/*
 * Checks the store from daily video limits and reward rolls to the buttons a card shows. Offer()
 * makes an item and Card() a view with all four ways to pay; binding the two lets a test buy
 * through the card, while other tests call OnBuy() directly. Either way purchases queue rewards,
 * which the tests read through Pending() or the reward holder. SetUp() has already launched the
 * game when a test body starts.
 */
#include "engine/ui/UiBlock2D.h"
#include "game/menus/store/SparkleAnimation.h"
#include "game/menus/store/StoreItems.h"
#include "game/menus/store/StoreLibrary.h"
#include "game/menus/store/StoreVisuals.h"
#include "game/progression/keys/BuyerKey.h"
#include "game/progression/keys/KeyImageLibrary.h"
#include "game/progression/keys/PlayerKeyInventory.h"
#include "game/progression/rewards/EquipmentRewardSo.h"
#include "game/progression/values/GameRefValues.h"
#include "game/progression/xp/PlayerXpController.h"
#include "game/progression/xp/XpForTime.h"
#include "game/support/LiveFeatureTest.h"
#include "torvelin/currency/Buyer.h"
#include "torvelin/values/ReferenceValues.h"

#include <set>

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace {

class StoreRulesTest : public Testing::LiveFeatureTest {
protected:
    void SetUp() override { LaunchAt(Clock); }

    void LaunchAtLevel(int level)
    {
        SaveStore::Save("PlayerXpLevel", level);
        Relaunch();
        SaveStore::Save("PlayerXpLevel", level);
        Boot();
    }

    // Each offer uses the same save key and video placement, so all offers within a test share one
    // daily count, and Watch("offer") reaches whichever is bound. With no videos given, the item
    // has no daily limit.
    template <class T>
    static T& Offer(CurrencyType payType = CurrencyType::Coin, int videos = 0)
    {
        T& item = Assets::Add<T>("Offer");
        item.PayType = payType;
        item.Price = 100.5f;
        item.RewardResultsOpen = Event();
        item.DailyLimit = videos > 0;
        item.DailyLimitAmount = videos;
        item.SaveKey = item.RewardedPlacementID = "offer";
        item.AfterDailyLimitPayType = CurrencyType::Gem;
        // The members set here exist on crates alone, so the branch has to be dropped at compile
        // time for the other item types.
        if constexpr (std::same_as<T, StoreCrateData>) {
            item.SelectedCrate = &Assets::Add<StoreCrateDataRef>("Selected");
            item.OnAnyCrateOpen = Event();
            item.ChestRewardsData = {{.Coin = true, .CoinSeconds = 3600}};
        }
        return item;
    }

    static Buyer& PriceButton(SceneObject& card, CurrencyType currency)
    {
        auto& buyer = Part<Buyer>(card);
        buyer.CurrencyType = currency;
        buyer.CostText = Text(card);
        return buyer;
    }

    // One block serves as icon, background and key image, since no test looks at the pictures. The
    // amount text and its parent are added just for pack visuals, which have those members.
    template <class Visual>
    static Visual& Card()
    {
        Visual* card = nullptr;
        Build("Card", [&](SceneObject& root) {
            card = &root.Add<ItemView>().SetVisuals<Visual>();
            card->RewardNameText = Text(root);
            card->DescriptionText = Text(root);
            card->RewardedVideoButtonText = Text(root);
            card->RewardIcon = card->ItemBg = Part<UiBlock2D>(root);
            card->CoinBuyButton = PriceButton(root, CurrencyType::Coin);
            card->GemBuyButton = PriceButton(root, CurrencyType::Gem);
            card->RewardedVideoButton = VideoButton(root);
            card->KeyBuyButton = Part<BuyerKey>(root);
            card->KeyBuyButton->CostText = Text(root);
            card->KeyBuyButton->KeyImage = card->ItemBg;
            card->KeyBuyButton->ImageLibrary = &Assets::Get<KeyImageLibrary>("KeyImages");
            if constexpr (std::derived_from<Visual, StorePackVisual>) {
                card->RewardAmountText = Text(root);
                card->RewardParent = root.AddChild("Amount");
            }
        });
        return *card;
    }

    // Lists the visible ways to pay in a fixed order, each followed by a space; a card showing
    // none gives an empty string.
    static std::string Buttons(const StoreVisualCore& card)
    {
        return Format("{}{}{}{}", IsShown(*card.CoinBuyButton) ? "coin " : "",
                      IsShown(*card.GemBuyButton) ? "gem " : "", IsShown(*card.KeyBuyButton) ? "key " : "",
                      IsShown(*card.RewardedVideoButton) ? "video " : "");
    }
};

TEST_F(StoreRulesTest, ALimitRefillsOnAnyOtherDateAndOnlyThen)
{
    // Starting from 5 March at 10:00, any time on that date keeps the limit spent, even an earlier
    // hour. 5 April shares the day number and 5 March 2027 the day and month, so a refill there
    // shows that the full date is compared.
    const std::pair<DateTime, bool> cases[] = {{{2026, 3, 5, 23, 59, 59}, false}, {{2026, 3, 5, 0, 0, 0}, false},
                                               {{2026, 3, 6, 0, 0, 1}, true},     {{2026, 4, 5, 10, 0, 0}, true},
                                               {{2027, 3, 5, 10, 0, 0}, true},    {{9999, 12, 31, 23, 0, 0}, true}};
    int row = 0;
    for (const auto& [later, refills] : cases) {
        // A key of its own keeps each row free of what the previous one saved.
        const std::string key = Format("limit{}", row++);
        Clock = {2026, 3, 5, 10, 0, 0};
        DailyLimitController first(key, 1);
        // Creating the controller writes no limit; the key appears once a use is counted or a
        // refill is stored.
        EXPECT_FALSE(SaveStore::Exists(key + "_limit"));
        first.DecreaseDailyLimit();

        Clock = later;
        // A controller that already exists stays spent when the date changes; the refill happens
        // when a new one is created for the same key.
        EXPECT_TRUE(first.IsDailyLimitReached());
        EXPECT_EQ(DailyLimitController(key, 1).IsDailyLimitReached(), !refills) << later.ToString();
        EXPECT_EQ(SaveStore::Load(key + "_limit", -1), refills ? 1 : 0);
        // A refill also stamps the current time as the pay date. Without one, the saved date is
        // still 5 March at 10:00.
        EXPECT_EQ(SaveStore::Load(key + "_lastPayDate", DateTime()) == later, refills);
    }
}

TEST_F(StoreRulesTest, ADamagedLimitSpendsTheDayAndOnlyALaterDayRefillsIt)
{
    // A date ahead is the clock set back after the uses: they count as today's, however far ahead it lies.
    const std::pair<const char*, const char*> damage[] = {
        {"_limit", "3"},
        {"_limit", "12x"},
        {"_lastPayDate", "12x"},
        {"_lastPayDate", "\"2026-03-07T10:00:00.0000000+00:00\""},
        {"_lastPayDate", "\"9999-12-31T10:00:00.0000000+00:00\""},
    };
    int row = 0;
    for (const auto& [suffix, text] : damage) {
        SCOPED_TRACE(Format("{} as {}", suffix, text));
        const std::string key = Format("limit{}", row++);
        Clock = {2026, 3, 5, 10, 0, 0};
        DailyLimitController spent(key, 2);
        spent.DecreaseDailyLimit();
        spent.DecreaseDailyLimit();
        WriteSaveFile(key + suffix, text);
        TakeLog(LogLevel::Warning, "is damaged");

        Clock = {2026, 3, 5, 12, 0, 0};
        // The limit is 2, so a saved 3 is out of range and counts as spent, just like an
        // unreadable one. The second controller reads what the first left in the save, which shows
        // that the result lasts.
        EXPECT_TRUE(DailyLimitController(key, 2).IsDailyLimitReached());
        EXPECT_TRUE(DailyLimitController(key, 2).IsDailyLimitReached()) << "and at the next launch";
        Clock = {2026, 3, 6, 10, 0, 0};
        // The next day refills even where the saved date was 7 March or in the year 9999, so a
        // date ahead costs the player the current day and no more.
        EXPECT_FALSE(DailyLimitController(key, 2).IsDailyLimitReached());
        Clock = {2026, 3, 8, 10, 0, 0};
        EXPECT_FALSE(DailyLimitController(key, 2).IsDailyLimitReached());
    }
}

TEST_F(StoreRulesTest, TheResetCountdownRunsToMidnightAcrossTheYearsEnd)
{
    Clock = {2026, 12, 31, 23, 0, 0};
    EXPECT_EQ(DailyLimitController("limit", 1).GetResetTimeSeconds(), 3600.0f);
}

TEST_F(StoreRulesTest, XpForTimeFallsAtLevelsTenAndTwenty)
{
    // Each of these levels takes 200 XP.
    for (const auto& [level, xp] : {std::pair{9, 336}, {10, 84}, {19, 84}, {20, 42}}) {
        LaunchAtLevel(level);
        // For the same 101 hours the yield drops to a quarter at level 10, from 336 to 84, and
        // halves again at level 20 to 42. Level 19 still gives 84, which pins the second drop to
        // level 20.
        EXPECT_EQ(XpForTime(101 * 3600), xp) << level;
    }
}

TEST_F(StoreRulesTest, PacksQueueTheirWorthAndPayNothingYet)
{
    LaunchAtLevel(4);
    auto& coins = Offer<StoreCoinData>();
    coins.Seconds = 3600;
    auto& gems = Offer<StoreGemData>();
    gems.RewardData = std::make_shared<GemReward>(30);
    // Both packs raise the same event, so the single counter below reaches 2.
    gems.RewardResultsOpen = coins.RewardResultsOpen;
    const int& opened = CountOf(coins.RewardResultsOpen->OnRaise);
    const int balance = Coins();

    coins.OnBuy();
    gems.OnBuy();

    // An hour at level 4 is worth 4 * 250 = 1000 coins.
    EXPECT_EQ(TotalAmount(StoreRewardHolder::GetCoinTimeRewards()), 1000);
    EXPECT_EQ(TotalAmount(StoreRewardHolder::GetGemRewards()), 30);
    EXPECT_EQ(opened, 2);
    // The purchases have been queued, so the balance itself has not moved yet.
    EXPECT_EQ(Coins(), balance);
}

TEST_F(StoreRulesTest, ACrateRollsEveryFlagOfARowInOrderAndNeverTheTopOfARange)
{
    auto& crate = Offer<StoreCrateData>();
    auto* table = dynamic_cast<EquipmentRewardSo*>(EquipmentReward(1).Data());
    // The first row has no flags set and must add nothing. The second sets them all, and its
    // values depend on the order of the fields in the row. A range with equal ends gives exactly
    // that number: {2, 2} makes two pieces of equipment and {1, 1} one key.
    crate.ChestRewardsData = {
        {}, {true, 3600, true, {2, 5}, true, {2, 2}, table, true, 36000, true, {1, 1}, CrateTypes::Gold}};
    const int& opened = CountOf(crate.OnAnyCrateOpen->OnRaise);

    std::set<int> tokenAmounts;
    // Fifty crates make it all but certain that each possible token amount turns up at least once.
    for (int i = 0; i < 50; ++i) {
        // Clearing first keeps the token reward at index 1 and leaves just the last crate's
        // rewards for the checks after the loop.
        StoreRewardHolder::ClearRewards();
        crate.OnBuy();
        tokenAmounts.insert(Pending().at(1)->Amount);
    }

    std::vector<LootRewards> kinds;
    for (const auto& reward : Pending()) {
        kinds.push_back(reward->GetRewardType());
    }
    using enum LootRewards;
    EXPECT_EQ(kinds, (std::vector{Coin, Token, Equipment, Equipment, Xp, Key}));
    // The range {2, 5} gives 2, 3 or 4; its upper end is left out.
    EXPECT_EQ(tokenAmounts, (std::set{2, 3, 4}));
    EXPECT_EQ(Pending().at(4)->Amount, 16);
    EXPECT_EQ(StoreRewardHolder::GetKeyRewards().at(0)->ChestType, CrateTypes::Gold);
    EXPECT_EQ(crate.SelectedCrate->Value(), &crate);
    EXPECT_EQ(opened, 50);
}

TEST_F(StoreRulesTest, ACardOffersVideosUntilTheLimitAndThenWhatIsLeft)
{
    // Before lists the buttons while videos remain, After those left once the limit is used up.
    struct Case {
        CurrencyType PayType;
        bool HasSecondary;
        const char* Before;
        const char* After;
    };
    // An item paid by video falls back to gems, its pay type after the limit. With the secondary
    // button the other price is on show from the start, so just the video button goes away.
    for (const Case& row : {Case{CurrencyType::RewardedVideo, false, "video ", "gem "},
                            Case{CurrencyType::RewardedVideo, true, "gem video ", "gem "},
                            Case{CurrencyType::Coin, true, "coin video ", "coin "}}) {
        // The rows share the key "offer", so a new date is needed to refill the two videos the
        // previous row used.
        LaunchAt(Clock.AddDays(1));
        auto& pack = Offer<StoreCoinData>(row.PayType, 2);
        pack.CanPayWithSecondaryRewardedButton = row.HasSecondary;
        auto& library = Assets::Add<StoreLibrary>("Store");
        library.Coins = {&pack};
        library.HaveDailyRewardedVideo = &Assets::Add<BoolRef>("HaveVideo");
        library.TryInitRwLimitController();
        auto& card = Card<StoreCoinVisual>();
        card.Bind(pack);

        for (const char* uses : {"(2) WATCH", "(1) WATCH"}) {
            library.UpdateHaveRewardedVideoRef();
            EXPECT_TRUE(library.HaveDailyRewardedVideo->Value());
            EXPECT_EQ(Buttons(card), row.Before);
            EXPECT_EQ(card.RewardedVideoButtonText->Text(), uses);
            Watch("offer");
        }
        // A third video, past the limit of two, which must not queue a reward.
        Watch("offer");

        library.UpdateHaveRewardedVideoRef();
        EXPECT_FALSE(library.HaveDailyRewardedVideo->Value());
        EXPECT_EQ(Buttons(card), row.After);
        EXPECT_EQ(Pending().size(), 2U);
    }
}

TEST_F(StoreRulesTest, AKeyTakesThePricesPlaceAndTheLastOneStillOpensItsCrate)
{
    auto& card = Card<StoreCrateVisual>();
    card.Bind(Offer<StoreCrateData>());
    // A gold key does not fit this crate, so the coin price stays until a bronze one arrives.
    PlayerKeyInventory::AddToKeyInventory(CrateTypes::Gold, 1);
    EXPECT_EQ(Buttons(card), "coin ");
    PlayerKeyInventory::AddToKeyInventory(CrateTypes::Bronze, 1);
    EXPECT_EQ(Buttons(card), "key ");

    card.KeyBuyButton->AttemptToBuy();
    EXPECT_EQ(Pending().size(), 1U);
    // The last key is gone, so the price is back, while the purchase made with it still went
    // through.
    EXPECT_EQ(Buttons(card), "coin ");

    // 100.5 rounds to the even 100.
    SetCoins(199);
    // 199 coins cover one purchase and leave 99, one short of the price, so the second attempt has
    // no effect. The two pending rewards are one paid by key and one by coins.
    card.CoinBuyButton->AttemptToBuy();
    card.CoinBuyButton->AttemptToBuy();
    EXPECT_EQ(Coins(), 99);
    EXPECT_EQ(Pending().size(), 2U);

    card.Unbind();
    // A card without an item must not react to the inventory, or this key would bring a button
    // back.
    PlayerKeyInventory::AddToKeyInventory(CrateTypes::Bronze, 1);
    EXPECT_EQ(Buttons(card), "");
}

TEST_F(StoreRulesTest, AnItemCountsItsVideosOnWhicheverCardShowsItNow)
{
    auto& pack = Offer<StoreCoinData>(CurrencyType::RewardedVideo, 2);
    pack.Seconds = 7200;
    auto& first = Card<StoreCoinVisual>();
    // Binding and unbinding a first card checks that the item does not stay tied to the view that
    // showed it before.
    first.Bind(pack);
    first.Unbind();
    auto& second = Card<StoreCoinVisual>();
    second.Bind(pack);

    EXPECT_EQ(second.RewardedVideoButtonText->Text(), "(2) WATCH");
    // Two hours at level 1 are worth 2 * 250 = 500 coins.
    EXPECT_EQ(second.RewardAmountText->Text(), "+500");
    EXPECT_TRUE(second.RewardParent->IsActiveSelf());

    pack.Description = "Plenty";
    // Binding again without Unbind() refreshes the card, and a description now takes the place of
    // the amount.
    second.Bind(pack);
    EXPECT_FALSE(second.RewardParent->IsActiveSelf());
    EXPECT_TRUE(IsShown(*second.DescriptionText));
}

TEST_F(StoreRulesTest, ASparkleWaitsGrowsShrinksAndComesAgain)
{
    SceneObject& object = SceneObject::Create("Sparkle");
    UiBlock& block = object.Add<UiBlock2D>().SetSize(50, 50);
    // Equal ends fix the delay at one second, so the moments checked below are known.
    object.Add<SparkleAnimation>().DelayRange = {1, 1};

    // In each round the block is still hidden at 0.9 seconds, about full size at 1.2 and done by
    // 1.4. The second round passes with the same times, so the next delay starts when the sparkle
    // has ended. The tolerance of 6 allows for frames that miss the exact peak.
    for (int twinkle = 0; twinkle < 2; ++twinkle) {
        RunFor(0.9f);
        EXPECT_EQ(block.Width().Value, 0.0f);
        RunFor(0.3f);
        EXPECT_NEAR(block.Width().Value, 50.0f, 6.0f);
        RunFor(0.2f);
    }
}

TEST_F(StoreRulesTest, NoDailyVideoIsLeftWhenNoItemHasALimit)
{
    auto& library = Assets::Add<StoreLibrary>("Store");
    library.Coins = {&Offer<StoreCoinData>()};
    // The flag starts as true, so the check fails unless the update really writes false.
    library.HaveDailyRewardedVideo = &Assets::Add<BoolRef>("HaveVideo", true);
    library.TryInitRwLimitController();
    library.UpdateHaveRewardedVideoRef();
    EXPECT_FALSE(library.HaveDailyRewardedVideo->Value());
}

TEST_F(StoreRulesTest, AVideoBoughtCrateShowsItsPriceUntilTheKeysChange)
{
    auto& card = Card<StoreCrateVisual>();
    auto& crate = Offer<StoreCrateData>(CurrencyType::Coin, 3);
    crate.CanPayWithSecondaryRewardedButton = true;
    PlayerKeyInventory::AddToKeyInventory(CrateTypes::Bronze, 1);
    card.Bind(crate);
    EXPECT_EQ(Buttons(card), "key video ");
    // The bronze key is still held after the video, yet the card goes back to the coin price.
    Watch("offer");
    EXPECT_EQ(Buttons(card), "coin video ");
    // The gold key does not open this crate; the change to the inventory is what makes the card
    // look again and find the bronze key.
    PlayerKeyInventory::AddToKeyInventory(CrateTypes::Gold, 1);
    EXPECT_EQ(Buttons(card), "key video ");
}

} // namespace
