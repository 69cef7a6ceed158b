/*
 * Checks how SkillTowerLibrary builds its two perk columns, prices them and records purchases.
 * LoadLibrary repeats the minor cycle into a long column and prepares the major entries; perks are
 * then unlocked through their entries. A purchase is kept as one index per column, so it covers
 * everything up to that index. The player's level decides what may be bought next.
 */
#include "game/progression/perks/StatPerks.h"
#include "game/progression/skill_tower/SkillTowerLibrary.h"
#include "game/progression/xp/PlayerXpController.h"
#include "game/support/ProgressionTest.h"

using namespace Engine;
using namespace Game;

namespace {

using enum SkillTowerType;

/// A cycle of three, and major perks at levels 2 and 60.
class SkillTowerRules : public Testing::ProgressionTest {
protected:
    SkillTowerRules()
    {
        Boot();
        for (int slot = 0; slot < 3; ++slot) {
            Tower.MinorCyclePerks.emplace_back().Perk = &Assets::Add<StatPerk>("Minor");
        }
        for (const int level : {2, 60}) {
            auto& entry = *Tower.MajorPerks.emplace_back(std::make_shared<SkillTowerPerkData>());
            entry.Perk = &Assets::Add<StatPerk>("Major");
            entry.UnlockLevel = level;
        }
        Tower.MinorPriceIncrementalValue = Tower.MajorPriceIncrementalValue = Testing::LinearCurve(100, 50.5f);
    }

    Perk* CyclePerk(int slot) const { return Tower.MinorCyclePerks[slot].Perk; }

    // Initialised before the constructor body runs, so the library asset already exists when Boot
    // is called.
    SkillTowerLibrary& Tower = Assets::Add<SkillTowerLibrary>("Tower");
};

} // namespace

TEST_F(SkillTowerRules, MinorColumnRepeatsTheCycleAndIsPricedFromLevelZero)
{
    Tower.LoadLibrary();
    // A second load must rebuild the column, not append to it: 49 levels of 3 perks stay 147.
    Tower.LoadLibrary();

    ASSERT_EQ(Tower.MinorPerks.size(), 147u);
    // Entry 4 takes slot 4 % 3 = 1 and unlocks at level 4 / 3 + 1 = 2.
    EXPECT_EQ(Tower.MinorPerks[4]->Perk, CyclePerk(1));
    EXPECT_EQ(Tower.MinorPerks[4]->UnlockLevel, 2);
    EXPECT_EQ(Tower.MinorPerks.back()->UnlockLevel, 49);
    EXPECT_EQ(Tower.MinorPerks[0]->Cost, 50);
    EXPECT_EQ(Tower.MinorPerks[1]->Cost, 100);
    // Prices follow the position in the column, not the unlock level: levels 2 and 60 are
    // neighbours and cost 100 and 150.
    EXPECT_EQ(Tower.MajorPerks[0]->Cost, 100);
    EXPECT_EQ(Tower.MajorPerks[1]->Cost, 150);
    EXPECT_EQ(Tower.GetMaximumLevel(), 60);
}

TEST_F(SkillTowerRules, OnlyTheNextEntryAtThePlayersLevelCanBeUnlocked)
{
    Tower.LoadLibrary();
    EXPECT_TRUE(Tower.MinorPerks[0]->CanUnlock());
    EXPECT_FALSE(Tower.MinorPerks[1]->CanUnlock());

    // Unlocking entry 2 also buys 0 and 1. Entry 3 is next, but it needs level 2, which the 100
    // experience below provide.
    Tower.MinorPerks[2]->Unlock();
    EXPECT_FALSE(Tower.MinorPerks[2]->CanUnlock());
    EXPECT_FALSE(Tower.MinorPerks[3]->CanUnlock());

    PlayerXpController::Instance()->AddXp(100);
    EXPECT_TRUE(Tower.MinorPerks[3]->CanUnlock());
    EXPECT_TRUE(Tower.MajorPerks[0]->CanUnlock());
}

TEST_F(SkillTowerRules, PurchasesAreAPrefixThatIsSavedWithTheirFrame)
{
    Tower.LoadLibrary();
    Tower.MajorPerks[0]->Unlock();
    Tower.MinorPerks[3]->Unlock();
    // Entry 1 is already covered by index 3, so the index must not fall back. Nothing is written
    // until the frame ends.
    Tower.MinorPerks[1]->Unlock();
    EXPECT_FALSE(SaveStore::Exists("lastMinorPerkIndex"));

    Step();
    Tower.LoadLibrary();
    EXPECT_EQ(ReadSaveFile("lastMinorPerkIndex"), "3");
    EXPECT_EQ(ReadSaveFile("lastMajorPerkIndex"), "0");
    EXPECT_EQ(Tower.GetPurchasedPerks(),
              (std::vector{CyclePerk(0), CyclePerk(1), CyclePerk(2), CyclePerk(0), Tower.MajorPerks[0]->Perk}));
}

TEST_F(SkillTowerRules, SavedIndicesAreHeldToTheirColumns)
{
    // Below the column, the index is held to -1, meaning nothing bought; above it, to the last
    // entry, 1 for two major perks.
    WriteSaveFile("lastMinorPerkIndex", "-9");
    WriteSaveFile("lastMajorPerkIndex", "2147483647");
    // The level is high enough for both major perks, so the last one is refused only because it is
    // already bought.
    PlayerXpController::Instance()->CurrentLevel->SetValue(99);
    Tower.LoadLibrary();

    EXPECT_EQ(Tower.GetLatestPerkIndex(Minor), -1);
    EXPECT_EQ(Tower.GetNextBuyablePerkIndex(Minor), 0);
    EXPECT_EQ(Tower.GetLatestPerkIndex(Major), 1);
    EXPECT_EQ(Tower.GetLatestBuyablePerkData(Major), Tower.MajorPerks[1]);
    EXPECT_FALSE(Tower.MajorPerks[1]->CanUnlock());
    EXPECT_FALSE(Tower.IsPerkPurchased(2, Major));

    Tower.MajorPerks.clear();
    Tower.LoadLibrary();
    EXPECT_EQ(Tower.GetLatestBuyablePerkData(Major), nullptr);
}
