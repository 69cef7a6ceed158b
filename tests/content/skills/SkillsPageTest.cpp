/*
 * Plays the skills page, where minor perks are bought row by row and major perks beside them.
 * OpenTower starts the menu at a given level and balance; the tests then tap or change the
 * balance, and compare the rows, bars and dots with the loaded tower library. Expected numbers are
 * mostly derived from that library, so they follow its data.
 */
#include "content/equipment/MenuItemsTest.h"
#include "content/progression/Progression.h"
#include "engine/ui/ListView.h"
#include "engine/ui/UiBlock2D.h"
#include "game/progression/perks/StatPerks.h"
#include "game/progression/skill_tower/SkillTowerController.h"
#include "game/progression/skill_tower/SkillTowerLibrary.h"
#include "game/progression/skill_tower/SkillTowerRows.h"
#include "torvelin/bars/TorvelinProgressBar.h"
#include "torvelin/currency/Buyer.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace {

class SkillsPageTest : public Testing::MenuItemsTest {
protected:
    void OpenTower(int level, int coins)
    {
        OpenMenu(Format("set-save PlayerXpLevel {}\n set-save Balance_Money {}", level, coins));
        Do("tap SkillsTab");
    }

    // The library itself and not a copy, so a test can cut it down and the page will show the
    // shorter tower.
    static SkillTowerLibrary& Tower() { return *Content::Progression().SkillTower; }
    PerkVisual& Minor(int index) const
    {
        return Find<ListView>("MinorList").TryGetItemView(index)->GetVisuals<PerkVisual>();
    }
    bool IsForSale(int index) const { return Minor(index).BuyButton->GetObject().IsActiveSelf(); }
    float Progress(std::string_view bar) const { return Find<TorvelinProgressBar>(bar).Progress(); }
    bool HasTabDot() const { return Find("SkillsTab").FindChild("RedDot")->IsActiveInHierarchy(); }
};

TEST_F(SkillsPageTest, SellsOneRowAtATimeAndFillsTheBars)
{
    OpenTower(3, 100'000);
    EXPECT_TRUE(IsForSale(0));
    EXPECT_FALSE(IsForSale(1));
    EXPECT_EQ(Progress("MajorBar"), 0.0f);
    const auto maximum = static_cast<float>(Tower().GetMaximumLevel());
    EXPECT_FLOAT_EQ(Progress("LevelBar"), 3 / maximum);

    // The two taps buy rows 0 and 1, because the button moves on to the next row after each
    // purchase. Row 2 is then the one for sale.
    Do("tap BuyMinorPerk\n tap BuyMinorPerk\n tap BuyMajorPerk");
    EXPECT_TRUE(Minor(1).UnlockedState->IsActiveSelf());
    EXPECT_FALSE(IsForSale(1));
    EXPECT_TRUE(IsForSale(2));
    // The minor bar follows the index of the last perk bought and not the number bought: two perks
    // give index 1, hence 1 over the number of rows.
    EXPECT_FLOAT_EQ(Progress("MinorBar"), 1.0f / Tower().MinorPerks.size());
    // The major bar starts at level 1, so one is taken off both sides. In a tower of 11 levels, a
    // perk of level 2 would fill (2 - 1) / (11 - 1) = 0.1.
    EXPECT_FLOAT_EQ(Progress("MajorBar"), (Tower().MajorPerks[0]->UnlockLevel - 1) / (maximum - 1));

    // Losing focus makes the game save. The indices count from zero, so 1 stands for two minor
    // perks and 0 for one major perk.
    Do("unfocus\n expect-save lastMinorPerkIndex 1\n expect-save lastMajorPerkIndex 0");
}

TEST_F(SkillsPageTest, RowsTellTheirTotalAndAreGreyAboveThePlayersLevel)
{
    OpenTower(3, 0);
    // The perks repeat in cycles, so this is the first perk's third row. It tells the sum of three
    // steps and, at level 3, is still in colour; the fourth is one level too high and grey.
    const int thirdCycle = 2 * static_cast<int>(Tower().MinorCyclePerks.size());
    const int fourthCycle = 3 * static_cast<int>(Tower().MinorCyclePerks.size());
    const auto& perk = dynamic_cast<const StatPerk&>(*Tower().MinorPerks[0]->Perk);

    EXPECT_EQ(Minor(thirdCycle).PerkDescriptionText->Text(), Format("Attack +{}", 3 * perk.Modifier->Value));
    EXPECT_EQ(Minor(thirdCycle).PerkIconBlock->Image, perk.Icon);
    EXPECT_EQ(Minor(fourthCycle).PerkIconBlock->Image, perk.BwIcon);
}

TEST_F(SkillsPageTest, TheDotsFollowTheBalance)
{
    OpenTower(1, 0);
    const int price = Tower().MinorPerks[0]->Cost;
    // One coin short, just enough, and short again, so the dots have to go out as well as light
    // up. The row stays for sale all the while.
    for (const int coins : {price - 1, price, price - 1}) {
        SetCoins(coins);
        Player.Step();
        EXPECT_TRUE(IsForSale(0));
        EXPECT_EQ(Minor(0).NotifyObject->IsActiveSelf(), coins == price);
        EXPECT_EQ(HasTabDot(), coins == price);
    }
    // The balance is one coin short again, so the tap must buy nothing.
    Do("tap BuyMinorPerk");
    EXPECT_FALSE(Tower().MinorPerks[0]->IsPurchased());
}

TEST_F(SkillsPageTest, OpensWithTheNextMinorPerkInReachAllTheWayUp)
{
    OpenTower(99, 10'000'000);
    for (const auto& perk : Tower().MinorPerks) {
        // Leaving the page and coming back makes the list choose its position anew. The tap
        // succeeds only if the next row for sale is then on the screen. Level and coins are set
        // high enough for the whole tower.
        ASSERT_TRUE(Play("tap BattleTab\n tap SkillsTab\n tap BuyMinorPerk")) << perk->Index;
        ASSERT_TRUE(perk->IsPurchased());
    }
}

TEST_F(SkillsPageTest, OnlyOnePerksPanelIsOpenAtATime)
{
    OpenTower(1, 0);
    const auto panelOf = [this](int index) {
        return Minor(index).View()->GetComponentInChildren<PerkBuyPanelController>();
    };
    // Row 1 is blocked by the unbought row 0, row 3 by the player's level, so each panel gives a
    // different reason and the texts tell which one is open.
    panelOf(1)->Toggle();
    Do("wait 0.1\n expect Learn the skills below first");
    panelOf(3)->Toggle();
    Do("wait 0.1\n expect Reach level 2 first\n expect-not Learn the skills");
    Do("tap Status\n expect-not Reach level");
}

TEST_F(SkillsPageTest, TheMajorBarIsEmptyUntilAPerkOnTheFirstLevelIsBought)
{
    OpenMenu();
    // The library is cut before the tab is opened, so the page is built from the shortened tower.
    Tower().MajorPerks.resize(1);
    Tower().MajorPerks[0]->UnlockLevel = 1;
    Do("tap SkillsTab");
    EXPECT_EQ(Progress("MajorBar"), 0.0f);

    // A tower of a single level has no length to divide by.
    Tower().MinorPerks.resize(1);
    // With one level the usual sum would be (1 - 1) / (1 - 1). The bar has to read full instead,
    // as everything on it is bought.
    Tower().BuyPerk(0, SkillTowerType::Major);
    EXPECT_EQ(Progress("MajorBar"), 1.0f);
}

} // namespace
