/*
 * Checks the player's crate keys from the save file through to the buy button. Tests call Boot
 * themselves, so that a save file can be written before the inventory loads it. Keys are then
 * added and removed through static calls on PlayerKeyInventory, and the results are read from its
 * counts, its change signal, the HaveAnyKey flag, the saved text or a BuyerKey.
 */
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/progression/keys/BuyerKey.h"
#include "game/progression/keys/KeyImageLibrary.h"
#include "game/progression/keys/PlayerKeyInventory.h"
#include "game/support/ProgressionTest.h"

using namespace Engine;
using namespace Game;

namespace {

using CrateKeys = Testing::ProgressionTest;
using Keys = PlayerKeyInventory;
using enum CrateTypes;

} // namespace

TEST_F(CrateKeys, SavedFormNamesTheKindsAndLeavesOutASpentOne)
{
    WriteSaveFile("KeyInventory", R"({"Gold":2,"Silver":1})");
    Boot();
    EXPECT_EQ(Keys::GetKeyAmount(Gold), 2);
    EXPECT_TRUE(HaveAnyKey->Value());

    // Silver held 1, so taking 3 empties it, and the saved text then leaves it out. Bronze was
    // absent from the loaded file but is written as 0.
    Keys::RemoveKeyFromInventory(Silver, 3);
    App().SetPaused(true);
    EXPECT_EQ(ReadSaveFile("KeyInventory"), R"({"Bronze":0,"Gold":2})");
}

TEST_F(CrateKeys, EveryChangeAnnouncesTheNewCount)
{
    Boot();
    std::vector<std::pair<CrateTypes, int>> changes;
    Keys::OnKeyInventoryChanged->Connect(*this, [&](CrateTypes type, int count) { changes.emplace_back(type, count); });

    Keys::AddToKeyInventory(Gold, 2);
    // 2 plus MAX_INT would overflow, so the count stops at MAX_INT. Likewise, taking 3 from 1
    // Silver below announces 0, not -2.
    Keys::AddToKeyInventory(Gold, MAX_INT);
    Keys::AddToKeyInventory(Silver, 1);
    EXPECT_TRUE(HaveAnyKey->Value());
    Keys::RemoveKeyFromInventory(Gold, MAX_INT);
    Keys::RemoveKeyFromInventory(Silver, 3);
    EXPECT_FALSE(HaveAnyKey->Value());
    EXPECT_EQ(changes, (decltype(changes){{Gold, 2}, {Gold, MAX_INT}, {Silver, 1}, {Gold, 0}, {Silver, 0}}));
}

TEST_F(CrateKeys, KeyPaidBetweenTwoInventoriesIsKept)
{
    Boot();
    Keys::AddToKeyInventory(Gold, 2);
    SceneObject::FindAny<Keys>()->GetObject().DestroyImmediately();

    // No inventory object is alive here, yet these keys must reach the next one: 2 Gold from
    // before and 1 now make 3 after the reboot.
    Keys::AddToKeyInventory(Gold, 1);
    Keys::AddToKeyInventory(Bronze, 4);
    Reboot();
    EXPECT_EQ(Keys::KeyInventory(), (Keys::KeyCounts{{Bronze, 4}, {Silver, 0}, {Gold, 3}}));
}

TEST_F(CrateKeys, ButtonShowsHeldOverPriceAndBuysOnlyWithEnough)
{
    Boot();
    Keys::AddToKeyInventory(Silver, 1);
    auto& buyer = Make<BuyerKey>([this](BuyerKey& made) {
        made.CostText = Make<TextBlock>();
        made.KeyImage = Make<UiBlock2D>();
        made.ImageLibrary = &Assets::Get<KeyImageLibrary>("KeyImages");
        made.HasFixedCost = true;
        made.FixedCost = 2;
        made.FixedType = Silver;
    });
    // CountOf returns a reference that keeps counting, so both counters are taken before the
    // signals can fire.
    const int& purchases = CountOf(buyer.OnBuySuccess);
    const int& affordable = CountOf(buyer.OnCanAfford);
    Step();
    buyer.AttemptToBuy();
    EXPECT_EQ(buyer.CostText->Text(), "1/2");
    EXPECT_EQ(purchases + affordable, 0);

    // The second key makes the price of 2 affordable, and this is announced at once, with no Step
    // in between.
    Keys::AddToKeyInventory(Silver, 1);
    EXPECT_EQ(affordable, 1);
    buyer.AttemptToBuy();
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(buyer.CostText->Text(), "0/2");

    buyer.SetCost(MAX_INT, Gold);
    EXPECT_EQ(buyer.CostText->Text(), "0/MAX");
}
