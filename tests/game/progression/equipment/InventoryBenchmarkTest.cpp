/*
 * Measures how long the inventory takes to load, change and sort at sizes where a slow search
 * would show. SavedInventory produces a file of random records, which Boot then loads within a
 * time budget. The smaller test goes on to time an addition, a swap and four sorts, each against
 * the length of one frame.
 */
#include "engine/core/Random.h"
#include "game/progression/equipment/InventoryOrderHelper.h"
#include "game/progression/skill_tower/SkillTowerLibrary.h"
#include "game/progression/stats/BaseStatDataSo.h"
#include "game/progression/stats/PlayerStatController.h"
#include "game/support/ProgressionTest.h"
#include "support/CpuTime.h"

using namespace Engine;
using namespace Game;
using Testing::ExpectWithin;

namespace {

using InventoryBenchmark = Testing::ProgressionTest;

constexpr int ITEM_COUNT = 1000;
constexpr int LARGE_ITEM_COUNT = 20000;
// Subtypes run from 1 to this number, so each generated record needs a matching definition; one
// without would yield no item and break the size checks.
constexpr int DEFINITION_COUNT = 14;
constexpr double LOAD_BUDGET_MS = 250;
constexpr double LARGE_LOAD_BUDGET_MS = 1000;
// About one frame at 60 frames per second, in milliseconds.
constexpr double FRAME_BUDGET_MS = 16;

/// Every slot is filled and nothing can be upgraded, so that no search for a badge ends early.
std::string SavedInventory(int count)
{
    Json::List records;
    for (int i = 0; i < count; ++i) {
        const EquipmentSaveData record{
            .InstanceID = Guid::NewRandom(),
            .Subtype = i % DEFINITION_COUNT + 1,
            .Level = Random::Range(1, 11),
            .Rarity = static_cast<int>(Random::Pick(EnumValues<EquipmentRarity>())),
            .IsEquipped = i < DEFINITION_COUNT && i % 2 == 0,
        };
        records.push_back(record.ToJson());
    }
    return Json(records).Dump();
}

} // namespace

TEST_F(InventoryBenchmark, ThousandItemsLoadQuicklyAndChangeWithinAFrame)
{
    WriteSaveFile("player_equipment_inventory", SavedInventory(ITEM_COUNT));

    ExpectWithin(LOAD_BUDGET_MS, "Loading 1000 items", [this] { Boot(); });
    // A reference to the live list, so the additions and sorts below work on the inventory itself.
    EquipmentList& items = Inventory().Inventory;
    ASSERT_EQ(std::ssize(items), ITEM_COUNT);
    // Present during the timings below, so any work it does when equipment changes counts towards
    // them. The frame that follows keeps its start-up out of the measurements.
    Make<PlayerStatController>([](auto& stats) {
        stats.BaseStatDataSo = &Assets::Add<BaseStatDataSo>("Player");
        stats.SkillTowerLibrary = &Assets::Add<SkillTowerLibrary>("Tower");
    });
    Step();

    ExpectWithin(FRAME_BUDGET_MS, "Adding", [] { Give(1); });
    // The front item is record 0, worn and of definition 1. The back one is the item just added,
    // of the same definition, so this step has to follow the addition and precede the sorts.
    ExpectWithin(FRAME_BUDGET_MS, "Swapping the weapon", [&] {
        items.front()->Unequip();
        items.back()->Equip();
    });
    ExpectWithin(FRAME_BUDGET_MS, "Sorting by rarity", [&] { InventoryOrderHelper::OrderByRarity(items); });
    ExpectWithin(FRAME_BUDGET_MS, "Sorting by type", [&] { InventoryOrderHelper::OrderByType(items); });
    ExpectWithin(FRAME_BUDGET_MS, "Sorting by level", [&] { InventoryOrderHelper::OrderByLevel(items); });
    ExpectWithin(FRAME_BUDGET_MS, "Sorting for the forge", [&] { InventoryOrderHelper::OrderByForgable(items); });
}

TEST_F(InventoryBenchmark, TwentyThousandItemsLoadWithinASecond)
{
    WriteSaveFile("player_equipment_inventory", SavedInventory(LARGE_ITEM_COUNT));

    // Twenty times the items get only four times the budget. Loading that compared each item with
    // all others would need about 400 times as long.
    ExpectWithin(LARGE_LOAD_BUDGET_MS, "Loading 20000 items", [this] { Boot(); });
    EXPECT_EQ(std::ssize(Inventory().Inventory), LARGE_ITEM_COUNT);
}
