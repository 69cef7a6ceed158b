/*
 * Checks loot rewards from creation to payment and display. Paying a reward credits the system
 * that owns that currency or item, and most kinds also enter the static list of RewardHolder,
 * which Listed turns into text. The battle fly-in later merges and empties that list, while
 * StoreRewardHolder keeps rewards pending until they are claimed. Several tests write save files
 * before Boot or before a call that reads them, so the order of those lines matters.
 */
#include "engine/render/Sprite.h"
#include "game/menus/chapters/ChapterUnlockableSo.h"
#include "game/menus/store/StoreRewardHolder.h"
#include "game/menus/widgets/BattleRewardFlyIn.h"
#include "game/menus/widgets/PaidLevelRecord.h"
#include "game/progression/debug/RewardTester.h"
#include "game/progression/keys/KeyImageLibrary.h"
#include "game/progression/keys/PlayerKeyInventory.h"
#include "game/progression/rewards/EquipmentRewardSo.h"
#include "game/progression/rewards/RewardHolder.h"
#include "game/progression/tokens/UpgradeTokenHolder.h"
#include "game/progression/xp/PlayerXpController.h"
#include "game/support/ProgressionTest.h"
#include "support/SfxRecorder.h"
#include "torvelin/currency/BalanceManager.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace {

class LootRewardRules : public Testing::ProgressionTest {
protected:
    // Pays through shared ownership and hands the reward back, so that a test can still read what
    // it holds, such as the item's id.
    template <class Kind, class... Args>
    static std::shared_ptr<Kind> Paid(float multiplier, Args... args)
    {
        const auto reward = std::make_shared<Kind>(args...);
        reward->Pay(multiplier);
        return reward;
    }

    static EquipmentRewardSo& Table() { return Assets::Get<EquipmentRewardSo>("LootRewards/Equipment"); }

    /// The paid-reward list, as "Coin 5, Gem 2".
    static std::string Listed()
    {
        std::string text;
        for (const auto& reward : RewardHolder::GetRewards()) {
            text += Format("{}{} {}", text.empty() ? "" : ", ", EnumName(reward->GetRewardType()), reward->Amount);
        }
        return text;
    }
};

} // namespace

TEST_F(LootRewardRules, EveryKindCreditsItsOwnerListsWhatItCreditedAndSurvivesARelaunch)
{
    Boot();
    // Halves round to the even number: 5 * 1.5 = 7.5 gives 8, while 5 * 0.5 = 2.5 gives 2 and 35 *
    // 1.5 = 52.5 gives 52.
    Paid<CoinReward>(1.5f, 5);
    // An hour at level 1 is worth 250 coins, doubled here to 500.
    Paid<CoinTimeReward>(2, 3600);
    Paid<GemReward>(0.5f, 5);
    Paid<XpReward>(1.5f, 35);
    Paid<KeyReward>(2, 3);
    // Tokens ignore the multiplier: 3 stay 3, while the 3 keys above become 6.
    Paid<TokenReward>(2, 3);
    const Guid itemId = Paid<EquipmentReward>(2, &Definition(5))->Equipment->InstanceID;
    Paid<ChapterUnlockableReward>(1, 1, LootRewards::UnlockableStore);
    // Experience is credited but not listed, so no Xp entry appears.
    EXPECT_EQ(Listed(), "Coin 8, Coin 500, Gem 2, Key 6, Token 3, Equipment 1, UnlockableStore 1") << "what was paid";

    // The balances are read after a reboot, so they must have come from what was saved.
    Reboot();
    EXPECT_EQ(Coins(), 8 + 500);
    EXPECT_EQ(BalanceManager::CurrentGemBalance(), 2);
    EXPECT_EQ(PlayerXpController::Instance()->Xp(), 52);
    EXPECT_EQ(PlayerKeyInventory::GetKeyAmount(CrateTypes::Bronze), 6);
    EXPECT_EQ(Tokens(EquipmentType::Weapon).CurrentAmount(), 3);
    ASSERT_EQ(Inventory().Inventory.size(), 1u);
    EXPECT_EQ(Inventory().Inventory[0]->InstanceID, itemId);
    EXPECT_EQ(Inventory().Inventory[0]->Data, &Definition(5));
}

TEST_F(LootRewardRules, TimeIsWorthMoreAtHigherLevelsWithoutOverflowing)
{
    Boot();
    PlayerXpController::Instance()->AddXp(100);

    // With no level given, the player's own is used, here 2: 2 * 250 coins for an hour. A minute
    // at level 4 is 1000 / 60, which rounds to 17.
    EXPECT_EQ(CoinTimeReward(3600).Amount, 500);
    EXPECT_EQ(CoinTimeReward(60, 1).Amount, 4);
    EXPECT_EQ(CoinTimeReward(60, 4).Amount, 17);
    // 10,000 hours at level 100 make 250,000,000. Floats of that size lie 16 apart, so the
    // tolerance is two such steps.
    EXPECT_NEAR(CoinTimeReward(36'000'000, 100).Amount, 250'000'000, 32);
    EXPECT_EQ(CoinTimeReward(MAX_INT, MAX_INT).Amount, MAX_INT);
}

TEST_F(LootRewardRules, TableRollsByItsSharesAndLeavesTheRestToTheFallbacks)
{
    Boot();
    // The shares add up to 0.6, so the remaining 0.4 goes to the fallback type, Bracelet: about
    // 800 of 2000 rolls. Likewise 0.75 of the rarities fall back to Common.
    Table().TypePossibilities = {{EquipmentType::Pet, 0.2f}, {EquipmentType::Shoes, 0.4f}};
    Table().RarityPossibilities = {{EquipmentRarity::Epic, 0.25f}};
    std::map<EquipmentType, int> types;
    std::map<EquipmentRarity, int> rarities;
    for (int roll = 0; roll < 2000; ++roll) {
        const auto item = EquipmentReward(1).Equipment;
        ++types[item->GetEquipmentType()];
        ++rarities[item->Rarity];
    }

    // The widest spread here is a share of 0.4, with a standard deviation near 22, so 80 leaves
    // more than three and a half of them.
    EXPECT_NEAR(types[EquipmentType::Pet], 400, 80);
    EXPECT_NEAR(types[EquipmentType::Shoes], 800, 80);
    EXPECT_NEAR(types[EquipmentType::Bracelet], 800, 80);
    EXPECT_NEAR(rarities[EquipmentRarity::Common], 1500, 80);
    // Rolling an item does not hand it over; only paying the reward does.
    EXPECT_TRUE(Inventory().Inventory.empty());
}

TEST_F(LootRewardRules, SeedOrRarityFixesItsShareOfTheRoll)
{
    Boot();
    // The seed splits evenly between two subtypes, with 0.5 already in the second half. A seed of
    // exactly 1 gives the first again.
    for (const auto& [seed, subtype] : {std::pair{0.0f, 1}, {0.49f, 1}, {0.5f, 2}, {0.99f, 2}, {1.0f, 1}}) {
        EXPECT_EQ(EquipmentReward(1, seed).Equipment->Data->SubtypeID, subtype) << seed;
    }
    EXPECT_EQ(EquipmentReward(1, EquipmentRarity::Rare).Equipment->Rarity, EquipmentRarity::Rare);
}

TEST_F(LootRewardRules, AuthoringAidMovesTheDifferenceToTheFirstEntryThatCanTakeIt)
{
    EquipmentRewardSo table;
    // The types add up to 1.25. Taking 0.25 from Pet would leave it nothing, so Shoes drops to
    // 0.75. The rarities add up to 0.5, and Common can take the missing 0.5. Quarters are exact in
    // floats, so the results compare exactly.
    table.TypePossibilities = {{EquipmentType::Pet, 0.25f}, {EquipmentType::Shoes, 1.0f}};
    table.RarityPossibilities = {{EquipmentRarity::Common, 0.25f}, {EquipmentRarity::Rare, 0.25f}};
    table.CheckIfTypeSumIsOne();
    table.CheckIfRaritySumIsOne();

    EXPECT_EQ(table.TypePossibilities[1].Probability, 0.75f);
    EXPECT_EQ(table.RarityPossibilities[0].Probability, 0.75f);
}

TEST_F(LootRewardRules, EachKeyRewardShowsTheKeyOfItsOwnCrateWhateverWasSetLater)
{
    Boot();
    Sprite& bronzeKey = Assets::Add<SvgSprite>("BronzeKey", "");
    Sprite& goldKey = Assets::Add<SvgSprite>("GoldKey", "");
    Assets::Get<KeyImageLibrary>("KeyImages").KeyImages = {{CrateTypes::Bronze, &bronzeKey},
                                                           {CrateTypes::Gold, &goldKey}};
    KeyReward bronze(2);
    KeyReward gold(1);
    // Bronze is set before gold, so an icon shared between rewards would show the gold key for
    // both.
    bronze.SetChestType(CrateTypes::Bronze);
    gold.RandomizeChestType(0.9f);

    EXPECT_EQ(gold.ChestType, CrateTypes::Gold);
    EXPECT_EQ(bronze.Icon(), &bronzeKey);
    EXPECT_EQ(gold.Icon(), &goldKey);
}

TEST_F(LootRewardRules, MissingAssetOrItemIsLoggedAndSkipped)
{
    // Nothing is booted yet, so the coin's display data is missing. That is logged both on paying
    // and on animating, but the coins are still credited.
    const auto coins = Paid<CoinReward>(1, 5);
    EXPECT_TRUE(TakeError("Data not found for Coin"));
    coins->PlayUiAnimation({0.5f, 0.5f});
    EXPECT_TRUE(TakeError("Data not found for Coin"));
    EXPECT_EQ(Coins(), 5);

    Boot();
    // The null item is reported once on construction and again on payment, and neither adds a list
    // entry.
    const auto nothing = std::make_shared<EquipmentReward>(1, nullptr);
    EXPECT_TRUE(TakeError("Equipment is null"));
    nothing->Pay(1);
    EXPECT_TRUE(TakeError("Equipment is null"));
    EXPECT_TRUE(Inventory().Inventory.empty());
    EXPECT_EQ(Listed(), "Coin 5");
}

TEST_F(LootRewardRules, FlyInMergesAlwaysButEmptiesTheListOnlyAfterABattle)
{
    Boot();
    Testing::SfxRecorder sounds;
    auto& holder = Make<RewardHolder>(
        [&](auto& made) { made.ClaimSfxPlayer = sounds.AddPlayer(made.GetObject(), SoundEffects::Footstep); });
    Step();
    // Added directly, because paying experience does not list it.
    RewardHolder::AddReward(std::make_shared<XpReward>(25));
    Paid<CoinReward>(1, 100);
    Paid<GemReward>(1, 3);
    Paid<CoinTimeReward>(1, 3600);
    Paid<CoinReward>(1, 40);

    // The battle flag is not set, so the list is merged but kept: 100 + 250 + 40 make one entry of
    // 390 coins.
    holder.PlayBattleRewardAnimations();
    EXPECT_EQ(Listed(), "Gem 3, Coin 390, Xp 25");

    // The first pass plays the coins and empties the list. The second finds it empty, so it only
    // clears the flag and adds no sound.
    for (int battle = 0; battle < 2; ++battle) {
        WriteSaveFile("ComingFromBattle", "true");
        holder.PlayBattleRewardAnimations();
        RunFor(0.5f);
        EXPECT_EQ(Listed(), "");
        EXPECT_EQ(ReadSaveFile("ComingFromBattle"), "false");
        EXPECT_EQ(sounds.Played.size(), 1u) << "the second battle paid no coins";
    }
    // The animation pays nothing itself, so the balance is still what Paid credited.
    EXPECT_EQ(Coins(), 390);
}

TEST_F(LootRewardRules, TheBattleRewardsWaitForEveryLevelToBePaid)
{
    WriteSaveFile("LatestPaidLevel", "1");
    Boot();
    Testing::SfxRecorder sounds;
    Make<RewardHolder>(
        [&](auto& made) { made.ClaimSfxPlayer = sounds.AddPlayer(made.GetObject(), SoundEffects::Footstep); });
    auto& record = Make<PaidLevelRecord>();
    auto& flyIn = Make<BattleRewardFlyIn>([](auto& made) { made.PlayerLevel = &Assets::Get<IntRef>("CurrentLevel"); });
    Step();
    // 100 experience reach level 2 while the latest paid level is 1, so one level is now unpaid.
    Paid<XpReward>(1, 100);
    ASSERT_EQ(Assets::Get<IntRef>("CurrentLevel").Value(), 2);
    Paid<CoinReward>(1, 40);

    WriteSaveFile("ComingFromBattle", "true");
    flyIn.PlayUnlessALevelIsUnpaid();
    // The flag must stay set, or the later call would no longer know that a battle had ended.
    EXPECT_EQ(ReadSaveFile("ComingFromBattle"), "true");
    EXPECT_EQ(Listed(), "Coin 40") << "nothing merged while a level is unpaid";

    record.Level = 2;
    flyIn.PlayUnlessALevelIsUnpaid();
    EXPECT_EQ(ReadSaveFile("ComingFromBattle"), "false");
    EXPECT_EQ(Listed(), "");
    RunFor(0.5f);
    EXPECT_EQ(sounds.Played.size(), 1u);
}

TEST_F(LootRewardRules, APaidLevelOutsideTheLevelsReachedLeavesNothingToPayAgain)
{
    // The player is at level 5. Saved values from 1 to 5 are kept, and anything else, text
    // included, becomes 5, so no level counts as unpaid.
    const std::pair<const char*, int> cases[] = {{"-1", 5},         {"0", 5}, {"-2147483648", 5},
                                                 {"6", 5},          {"1", 1}, {"3", 3},
                                                 {"2147483647", 5}, {"5", 5}, {"\"two\"", 5}};
    for (const auto& [saved, paid] : cases) {
        SCOPED_TRACE(saved);
        Relaunch(); // The last one's record saves itself as it goes.
        WriteSaveFile("PlayerXpLevel", "5");
        WriteSaveFile("LatestPaidLevel", saved);
        Boot();
        // The result is not checked, so a row passes with or without the warning.
        TakeLog(LogLevel::Warning, "LatestPaidLevel is damaged");
        EXPECT_EQ(Make<PaidLevelRecord>().Level, paid);
    }
}

TEST_F(LootRewardRules, EvenASecondHolderEmptiesTheList)
{
    Boot();
    Make<RewardHolder>();
    Make<RewardTester>().PayCoinReward();
    EXPECT_TRUE(TakeLog(LogLevel::Info, "Paid 10 Coin"));
    EXPECT_EQ(Listed(), "Coin 10");

    // The first holder is still alive, so the list is emptied by making any holder, not just the
    // first.
    Make<RewardHolder>();
    EXPECT_EQ(Listed(), "");
}

TEST_F(LootRewardRules, PendingRewardsArePaidOnceAndEveryClaimIsAnnounced)
{
    Boot();
    const int& claims = CountOf(*StoreRewardHolder::OnRewardsClaimed);
    StoreRewardHolder::AddReward(std::make_shared<CoinReward>(7));
    UnlockableMap map;
    map.RewardType = LootRewards::UnlockableMap02;
    StoreRewardHolder::AddReward(map);
    // The coin reward is not an unlockable, so the map is first in this list although it was added
    // second.
    EXPECT_EQ(StoreRewardHolder::GetUnlockableRewards().at(0)->Data()->Name, "UnlockableMap02");
    EXPECT_EQ(Coins(), 0);

    StoreRewardHolder::AfterClaimedRewards();
    // The pending rewards are gone by now, so this call pays nothing but still announces a claim.
    StoreRewardHolder::AfterClaimedRewards();
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(Listed(), "Coin 7, UnlockableMap02 1");
    EXPECT_EQ(claims, 2);
}
