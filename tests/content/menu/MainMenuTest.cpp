/*
 * Plays the main menu through scripts and checks what the player sees, is paid and finds saved.
 * Many tests preset the save, wait for the menu scene and then tap through it, while others queue
 * rewards or raise menu events directly. Rewards wait in StoreRewardHolder until a claim, or until
 * the scene is left, so balances are read before and after that moment. Chapter keys in the save
 * count from zero: Chapter_0 belongs to the chapter shown as 1.
 */
#include "content/GameTest.h"
#include "content/battle/BattleShared.h"
#include "content/menu/MenuCharacter.h"
#include "content/menu/MenuEvents.h"
#include "content/progression/Progression.h"
#include "content/ui/Theme.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "engine/ui/UiQueries.h"
#include "game/battle/weapons/WeaponDataSoBase.h"
#include "game/battle/weapons/WeaponObjectBase.h"
#include "game/menus/rewards/RewardContainer.h"
#include "game/menus/rewards/StoreRewardsUiController.h"
#include "game/menus/store/StoreRewardHolder.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "game/progression/stats/PlayerLevelUpBuffs.h"
#include "game/progression/stats/PlayerStatController.h"
#include "game/progression/tokens/PlayerTokenHolderController.h"
#include "game/progression/tokens/UpgradeToken.h"
#include "game/progression/tokens/UpgradeTokenHolder.h"
#include "game/progression/values/GameRefValues.h"
#include "game/progression/xp/PlayerXpController.h"
#include "support/FakeServices.h"
#include "torvelin/currency/BalanceManager.h"
#include "torvelin/hud/FlyingIcons.h"

using namespace Content;
using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace {

class MainMenuScreen : public Testing::GameTest {
protected:
    // The presets come first in the script, so the save is set before the menu is waited for.
    void OpenMenu(const std::string& presets = {}) { ASSERT_TRUE(Play(presets + "\n wait-scene MainMenu\n wait 1")); }

    template <class Reward, class... Args>
    static Reward& Queue(Args... args)
    {
        const auto reward = std::make_shared<Reward>(args...);
        StoreRewardHolder::AddReward(reward);
        // Callers go on writing to the reward, such as its Amount, after the shared pointer here
        // is gone, so this relies on the holder keeping it alive.
        return *reward;
    }

    /// The last text of each card in the results panel.
    std::vector<std::string> ResultCards() const
    {
        std::vector<std::string> cards;
        for (Transform* card : Find("RewardArea").FindChild("Rewards")->GetTransform().Children()) {
            // Inactive cards don't count, so a panel without visible cards gives an empty list. A
            // visible card must have at least one text.
            if (card->GetObject().IsActiveSelf()) {
                const auto texts = card->GetObject().GetComponentsInChildren<TextBlock>();
                cards.push_back(texts.back()->Text());
            }
        }
        return cards;
    }

    static int Coins() { return BalanceManager::CurrentCoinBalance(); }
    static float Damage() { return Progression().PlayerStats->Value()->CurrentStats->Damage->Value(); }
    // Adds the whole target of the current level, which is enough for the next one whatever was
    // collected before.
    static void GainALevel()
    {
        PlayerXpController& xp = *PlayerXpController::Instance();
        xp.AddXp(xp.GetTargetXpOnThisLevel());
    }
};

TEST_F(MainMenuScreen, ARecipeGivesOnlyWhatItNamesAndOneItemAtMost)
{
    OpenMenu("set-save PlayerXpLevel 2");
    const GeneratedRewards nothing = RewardContainer().GenerateRewards(0.0f);
    EXPECT_FALSE(nothing.Coins || nothing.Equipment || nothing.Gems || nothing.Keys);

    auto* bow = &Assets::Get<EquipmentDataSo>("Bow");
    // At level 2 the 3600 comes out as 500 coins. The 5 after it still comes out as a single item,
    // the named bow.
    const GeneratedRewards all = RewardContainer{3600, 5, true, bow, 7, 2, CrateTypes::Gold}.GenerateRewards(0.0f);
    EXPECT_EQ(all.Coins->Amount, 500);
    EXPECT_EQ(all.Equipment->Amount, 1);
    EXPECT_EQ(all.Equipment->Equipment->Data, bow);
    EXPECT_EQ(all.Gems->Amount, 7);
    EXPECT_EQ(std::pair(all.Keys->Amount, all.Keys->ChestType), std::pair(2, CrateTypes::Gold));
    // An item asked for without naming one must still come out as a real item, not an empty
    // reward.
    EXPECT_TRUE((RewardContainer{0, 1, false}.GenerateRewards(0.5f).Equipment->Equipment));
}

TEST_F(MainMenuScreen, TheResultsAreSummedByKindInAFixedOrderAndPaidOnTheClaim)
{
    OpenMenu();
    // Queued out of order and with kinds repeated, so that both the sorting and the summing have
    // something to do.
    Queue<TokenReward>(&Assets::Get<UpgradeToken>("Pet")).Amount = 9;
    Queue<TokenReward>(&Assets::Get<UpgradeToken>("Weapon")).Amount = 2;
    const EquipmentInstance& bow = *Queue<EquipmentReward>(&Assets::Get<EquipmentDataSo>("Bow")).Equipment;
    Queue<KeyReward>(1).SetChestType(CrateTypes::Silver);
    Queue<GemReward>(30);
    Queue<CoinReward>(5);
    Queue<TokenReward>(&Assets::Get<UpgradeToken>("Weapon")).Amount = 4;
    Queue<KeyReward>(2);
    Queue<CoinTimeReward>(3600);
    Queue<XpReward>(8);
    MenuEvents().OpenResults->Raise();
    ASSERT_TRUE(Play("wait 2"));
    const std::string rarity(EnumName(bow.Rarity));
    // Coins are 5 + 250 for the hour, keys 1 + 2 across crate types, and weapon tokens 2 + 4.
    // Tokens of different kinds stay on cards of their own, x6 and x9.
    EXPECT_EQ(ResultCards(), (std::vector<std::string>{"8", "x255", "x30", "3", rarity, "x6", "x9"}));
    EXPECT_TRUE(Play("expect " + bow.Data->Name));
    EXPECT_EQ(Coins(), 0);

    ASSERT_TRUE(Play("tap ClaimRewards\n wait 0.1"));
    EXPECT_EQ(Coins(), 255);
    EXPECT_TRUE(ResultCards().empty());

    // Opening the results again must find nothing left to pay: the balance stays at 255, and the
    // tap on a tab shows that the menu is free again.
    MenuEvents().OpenResults->Raise();
    ASSERT_TRUE(Play("wait 1\n expect Everything is collected.\n tap ClaimRewards\n tap ChaptersTab"));
    EXPECT_EQ(Coins(), 255);
}

TEST_F(MainMenuScreen, AHugeClaimIsPaidWholeWithoutAFlightForEachReward)
{
    OpenMenu();
    auto* token = &Assets::Get<UpgradeToken>("Pet");
    const UpgradeTokenHolder& holder = *PlayerTokenHolderController::Instance()->GetTokenHolder(token);
    const int before = holder.CurrentAmount();
    constexpr int REWARDS = 1000;
    for (int count = 0; count < REWARDS; ++count) {
        Queue<TokenReward>(token).Amount = 1;
    }
    // Claims directly, without the results panel, so all 1000 rewards are paid in one call.
    StoreRewardHolder::AfterClaimedRewards();
    EXPECT_EQ(holder.CurrentAmount(), before + REWARDS);
    const auto flights = SceneObject::FindAll<FlyingUiIcon>();
    // Counts only the icons in flight; inactive ones may exist beyond the 100.
    EXPECT_LE(std::ranges::count_if(flights, [](const auto& flight) { return flight->IsActiveAndEnabled(); }), 100);
}

TEST_F(MainMenuScreen, TheResultsShowOnlyTheCrateBeingOpened)
{
    OpenMenu();
    const auto& crates = Find<ChestResultUiController>("ResultsLayer");
    // Starts with the third crate and goes back to the first, so each view that was shown has to
    // be hidden again by the next opening.
    for (StoreCrateData* crate : {crates.Chest3Data, crates.Chest1Data, crates.Chest2Data}) {
        // The crate is selected before the event is raised, since the event itself carries no
        // crate.
        MenuEvents().SelectedCrate->SetValue(crate);
        MenuEvents().OpenCrateResults->Raise();
        EXPECT_EQ(crates.Chest1View->IsActiveInHierarchy(), crate == crates.Chest1Data);
        EXPECT_EQ(crates.Chest2View->IsActiveInHierarchy(), crate == crates.Chest2Data);
        EXPECT_EQ(crates.Chest3View->IsActiveInHierarchy(), crate == crates.Chest3Data);
    }
}

TEST_F(MainMenuScreen, TheCharacterHoldsTheEquippedWeaponAndNothingElse)
{
    EnterScene(SceneIndex::BattleLoading);
    Build("Portrait", [](SceneObject& object) { AddMenuCharacter(Ui::Builder(object)); });
    // Joins the names of all weapons found, so a second weapon left in the hand would show up as
    // "Sword1Bow1" and fail.
    const auto held = [this] {
        std::string names;
        for (const auto& weapon : Find("CharacterStage").GetComponentsInChildren<WeaponObjectBase>()) {
            names += weapon->Data->AssetName;
        }
        return names;
    };
    PlayerEquipmentInventory& inventory = *PlayerEquipmentInventory::Instance();
    for (const std::string weapon : {"Sword", "Bow"}) {
        // The last argument equips the item as it is added. Removing it at the end of the round
        // leaves the hand empty for the next weapon.
        inventory.AddItem(&Assets::Get<EquipmentDataSo>(weapon), 1, EquipmentRarity::Common, true);
        ASSERT_TRUE(Play("wait 0.1"));
        EXPECT_EQ(held(), weapon + "1");
        inventory.RemoveItem(inventory.GetEquippedEquipment(EquipmentType::Weapon));
        EXPECT_EQ(held(), "");
    }
}

TEST_F(MainMenuScreen, LeavingTheMenuPaysWhatIsPendingAndSavesItWithTheAdvance)
{
    // Three wins with the chests for wins 1 and 2 already claimed leave the third as the one that
    // ClaimChest takes, which completes the chapter.
    OpenMenu("set-save Chapter_0_currentWinCount 3\n set-save Chapter_0_1_isClaimed true\n"
             "set-save Chapter_0_2_isClaimed true");
    // Installed after the menu has opened, so the single event expected below is the one from the
    // claim.
    auto& analytics = Analytics::Install<Testing::FakeAnalytics>();
    ASSERT_TRUE(Play("tap ClaimChest"));
    ASSERT_EQ(analytics.Events.size(), 1u);
    EXPECT_TRUE(analytics.Events[0].starts_with(R"(chapter_unlocked {"chapter_no":2,)"));

    // Leaves without tapping ClaimRewards: the 30 gems are still pending here, and the change of
    // scene must pay and save them together with the new chapter.
    EnterScene(SceneIndex::Roulette);
    EXPECT_TRUE(Play("expect-save Balance_Gems 30\n expect-save CurrentChapter 2\n"
                     "expect-save Chapter_0_3_isClaimed true"));
}

TEST_F(MainMenuScreen, TheMenuIsBlockedDuringAnAdvanceAndFreedByAChapterThatOpensNothing)
{
    OpenMenu("set-save CurrentChapter 4\n set-save Chapter_3_currentWinCount 6\n"
             "set-save Chapter_3_2_isClaimed true\n set-save Chapter_3_4_isClaimed true");
    ASSERT_TRUE(Play("tap ClaimChest\n wait 2\n tap ClaimRewards\n wait 2"));
    // The script is expected to fail: the tab must not take a tap while the advance is running.
    EXPECT_FALSE(Play("tap ChaptersTab"));
    // Chapter 5 opens no feature, so no unlock panel appears whose closing could free the menu;
    // the advance has to do it by itself.
    ASSERT_TRUE(Play("wait 0.5\n expect Chapter 5\n expect-not Unlocked!\n tap ChaptersTab\n tap BattleTab"));

    // A later claim of anything else is no second advance.
    MenuEvents().OpenResults->Raise();
    EXPECT_TRUE(Play("wait 1\n tap ClaimRewards\n unfocus\n expect-save CurrentChapter 5"));
}

TEST_F(MainMenuScreen, LosingFocusOverTheLastChestStillShowsTheUnlocksAndFreesTheMenu)
{
    OpenMenu("set-save Chapter_0_currentWinCount 3\n set-save Chapter_0_1_isClaimed true\n"
             "set-save Chapter_0_2_isClaimed true");
    // Losing focus saves the advance while the chest's results are still open, before the player
    // has seen the unlocks.
    ASSERT_TRUE(Play("tap ClaimChest\n wait 1\n unfocus\n expect-save CurrentChapter 2"));
    const int coins = Coins();
    ASSERT_TRUE(Play("wait-text Unlocked!\n wait 1.5\n expect Desert\n tap ClaimRewards\n tap SkillsTab"));
    EXPECT_TRUE(Play("expect Super skills\n unfocus\n expect-save CurrentChapter 2"));
    // The balance was read after the focus was lost, so the later claim must not pay a second
    // time.
    EXPECT_EQ(Coins(), coins);
}

TEST_F(MainMenuScreen, TheLastChapterNeverAdvancesNorShowsAsCleared)
{
    // The last chapter with its final chest still unclaimed. Claiming it must neither send an
    // unlock event nor move the player on from "You are here".
    OpenMenu("set-save CurrentChapter 6\n set-save Chapter_5_currentWinCount 10\n set-save Chapter_5_2_isClaimed true\n"
             "set-save Chapter_5_5_isClaimed true\n set-save Chapter_5_7_isClaimed true");
    auto& analytics = Analytics::Install<Testing::FakeAnalytics>();
    EXPECT_TRUE(Play("tap ClaimChest\n wait 2\n tap ClaimRewards\n tap ChaptersTab\n wait 0.5\n expect You are here"));
    EXPECT_TRUE(analytics.Events.empty());
}

TEST_F(MainMenuScreen, EachLevelIsShownAndPaidOnceWhereverItWasGained)
{
    OpenMenu();
    const float damageAtFirst = Damage();
    GainALevel();
    GainALevel();
    // Two levels at once give two panels, one after the other: 6000 × 2 for level 2, then 6000 × 3
    // for level 3.
    ASSERT_TRUE(Play("wait 1\n expect x12.0K\n tap ClaimLevelUp\n wait 1\n expect x18.0K\n tap ClaimLevelUp"));
    EXPECT_EQ(Coins(), 6000 * (2 + 3));
    // The buff is a total for the level reached, so level 3 replaces the gain of level 2 and isn't
    // added to it.
    EXPECT_EQ(Damage(), damageAtFirst + static_cast<float>(PlayerLevelUpBuffs::GetDamageAtLevel(3)));

    // The record is saved with the coins.
    EXPECT_TRUE(Play("expect-save LatestPaidLevel 3\n expect-save Balance_Money 30000"));
    EnterScene(SceneIndex::BattleLoading);
    // Gained away from the menu, so the panel can only appear on the way back. The relaunch before
    // the claim checks that an unpaid level is offered again.
    GainALevel();
    EnterScene(SceneIndex::MainMenu);
    ASSERT_TRUE(Play("wait 1\n expect x24.0K\n relaunch 5\n wait-scene MainMenu\n wait 1\n tap ClaimLevelUp"));
    // 12000 + 18000 + 24000 = 54000: each level is paid once, in spite of the relaunch.
    EXPECT_EQ(Coins(), 6000 * (2 + 3 + 4));
    EXPECT_EQ(Damage(), damageAtFirst + static_cast<float>(PlayerLevelUpBuffs::GetDamageAtLevel(4)));
    EXPECT_TRUE(Play("relaunch 5\n wait-scene MainMenu\n wait 1\n expect-not Level up!"));
}

TEST_F(MainMenuScreen, ALevelUpTakesNoClaimBeforeItsGainsAreShown)
{
    OpenMenu();
    const int coins = Coins();
    GainALevel();
    // Past the panel's opening, while its gains still grow in.
    ASSERT_TRUE(Play("wait 0.4\n expect Level up!"));
    // Touches the button's place on the screen directly, so the tap happens whether or not the
    // button accepts it.
    Player.Tap(UiQueries::ScreenRect(Find<UiBlock>("ClaimLevelUp")).Center());
    EXPECT_TRUE(Play("wait 0.1\n expect Level up!"));
    EXPECT_EQ(Coins(), coins);

    ASSERT_TRUE(Play("wait 0.5\n tap ClaimLevelUp\n wait 0.5\n expect-not Level up!"));
    EXPECT_GT(Coins(), coins);
}

TEST_F(MainMenuScreen, TheBattlesRewardsFlyInOnceNoLevelUpCoversTheMenu)
{
    // Level 2 with only level 1 paid brings up the level-up panel at once. The battle flag must
    // stay set behind it and be cleared only after the claim.
    OpenMenu("set-save ComingFromBattle true\n set-save PlayerXpLevel 2\n set-save LatestPaidLevel 1");
    EXPECT_TRUE(Play("expect-save ComingFromBattle true\n tap ClaimLevelUp\n expect-save ComingFromBattle false"));
}

TEST_F(MainMenuScreen, TheSelectedTabWidensAndALockedOneRefuses)
{
    OpenMenu();
    // The second tap hits the locked tab, so the loop below also checks that a refusal leaves
    // Chapters selected.
    ASSERT_TRUE(Play("tap ChaptersTab\n tap SkillsTab\n wait 0.5\n expect Reach Chapter 2"));
    for (const MenuTab tab : EnumValues<MenuTab>()) {
        const std::string name(EnumName(tab));
        const bool isSelected = tab == MenuTab::Chapters;
        // One share of 0.3 leaves room for four of 0.175: 0.3 + 0.7 = 1.
        EXPECT_NEAR(Find<UiBlock>(name + "Tab").CalculatedSizePercent().X, isSelected ? 0.3f : 0.175f, 1e-3f) << name;
        EXPECT_EQ(Find(name + "Page").IsActiveSelf(), isSelected) << name;
    }
}

TEST_F(MainMenuScreen, ALockedFeatureIsCalledWhatItsButtonSaysAndTheHintLeavesTheChapterInSight)
{
    OpenMenu();
    // Measured once before any hint appears, then compared with the place of each hint.
    const Rect ribbon = UiQueries::ScreenRect(*Find("ChapterBadge").FindChild("Ribbon")->GetComponent<UiBlock>());
    // The names of the place and the lock are built from the button's name, as in OpenMiningPlace
    // and OpenMiningLock.
    for (const std::string button : {"OpenDailyReward", "OpenMissions", "OpenMining"}) {
        const TextBlock& caption = *Find(button + "Place").FindChild("Label")->GetComponent<TextBlock>();
        ASSERT_TRUE(Play("tap " + button + "Lock\n wait 0.5"));
        EXPECT_TRUE(Find<TextBlock>("Hint").Text().ends_with(" to unlock " + caption.Text())) << button;
        EXPECT_FALSE(UiQueries::ScreenRect(*Find("Hint").GetComponent<UiBlock>()).Overlaps(ribbon)) << button;
    }
}

TEST_F(MainMenuScreen, TheBackdropsPatternDriftsAsTheThemeSays)
{
    OpenMenu();
    const UiBlock2D& pattern = *Find("Menu").RequireChild("Pattern").GetComponent<UiBlock2D>();
    const Vector2 from = pattern.ImageOffset;
    const float start = Time::Now();
    ASSERT_TRUE(Play("wait 2"));
    // Divides by the time that really passed, since the wait may not last exactly two seconds.
    const Vector2 moved = (pattern.ImageOffset - from) / (Time::Now() - start);
    EXPECT_NEAR(moved.X, Theme().PatternDrift.X, 1e-3f);
    EXPECT_NEAR(moved.Y, Theme().PatternDrift.Y, 1e-3f);
}

TEST_F(MainMenuScreen, TheCarouselOpensOnTheCurrentChapterAndSnapsToACard)
{
    OpenMenu("set-save CurrentChapter 3");
    // Finds the card within one unit of the middle and counts from 1, like the chapters. If none
    // is centred, the result is one more than the number of cards, which fails the comparison.
    const auto centredCard = [this] {
        const auto& cards = Find("Carousel").GetTransform().Children();
        const auto isCentred = [](const Transform* card) { return std::abs(card->Position().X) < 1.0f; };
        return std::ranges::find_if(cards, isCentred) - cards.begin() + 1;
    };
    ASSERT_TRUE(Play("tap ChaptersTab\n wait 1"));
    EXPECT_EQ(centredCard(), 3);
    ASSERT_TRUE(Play("drag 0.8 0.5 0.2 0.5 1\n wait 1.5\n expect Clear chapter 3"));
    EXPECT_EQ(centredCard(), 4);
    // Too short a drag to change the card: it covers a tenth of the screen, against six tenths
    // above, and must snap back to card 4.
    ASSERT_TRUE(Play("drag 0.5 0.5 0.6 0.5 1\n wait 1.5"));
    EXPECT_EQ(centredCard(), 4);

    // Only a drag that comes down on the cards' page moves them: not one on a panel over it, nor one a closing
    // panel keeps.
    const char* const elsewhere[] = {
        "tap OpenSettings\n wait 1\n drag 0.8 0.5 0.2 0.5 1\n wait 1.5\n tap CloseSettings",
        "tap OpenSettings\n wait 1\n tap CloseSettings\n drag 0.8 0.5 0.2 0.5 0.5",
    };
    for (const char* script : elsewhere) {
        ASSERT_TRUE(Play(script + std::string("\n wait 1.5")));
        EXPECT_EQ(centredCard(), 4) << script;
    }

    // But one that comes down anywhere else on the menu does, as on its top bar.
    const Vector2 screen = Application::Current().ScreenSize();
    // The middle of the top bar in pixels, with Y counted upwards from the bottom of the screen.
    // The bar's height is in units and has to be converted.
    const float bar = screen.Y - Theme().TopBarHeight * 0.5f * ScreenSpace::PixelsPerUnit();
    // Drags to the right, which brings back the card before: from 4 to 3.
    Player.Drag({screen.X * 0.2f, bar}, {screen.X * 0.8f, bar}, 1.0f);
    ASSERT_TRUE(Play("wait 1.5"));
    EXPECT_EQ(centredCard(), 3);
}

TEST_F(MainMenuScreen, AChestsRewardBubbleGoesAtATapOnlyOnceItHasBeenSeen)
{
    OpenMenu();
    ASSERT_TRUE(Play("tap ChestInfo"));
    // Kept in a variable because the iterator to the bubble points into this list.
    const std::vector<Ref<UiBlock>> shown = SceneObject::FindAll<UiBlock>();
    const auto bubble =
        std::ranges::find(shown, "RewardBubble", [](const auto& block) { return block->GetObject().Name; });
    ASSERT_NE(bubble, shown.end());
    const Vector2 body =
        UiQueries::ScreenRect(*(*bubble)->GetObject().RequireChild("Body").GetComponent<UiBlock>()).Center();
    // As the second tap of a double tap.
    Player.Tap(body);
    // The bubble opened a moment ago, so this tap must not close it; the same tap half a second
    // later does.
    EXPECT_TRUE((*bubble)->GetObject().IsActiveSelf());

    ASSERT_TRUE(Play("wait 0.5"));
    Player.Tap(body);
    EXPECT_FALSE((*bubble)->GetObject().IsActiveSelf());
}

TEST_F(MainMenuScreen, PlayGoesStraightToTheFirstArenaUntilTheFirstWin)
{
    OpenMenu();
    ASSERT_TRUE(Play("tap Play\n wait-scene BattleLoading\n wait-scene Arena1"));
    // Raising the event counts as a win without a battle being played. From then on Play goes
    // through the roulette.
    BattleEvents().Won->Raise();
    EnterScene(SceneIndex::MainMenu);
    EXPECT_TRUE(Play("wait 1\n expect WIN MATCHES: 1/3\n tap Play\n wait-scene Roulette\n wait-scene Arena1\n"
                     "expect-save Map01_1_forceSelectMap false"));
}

} // namespace
