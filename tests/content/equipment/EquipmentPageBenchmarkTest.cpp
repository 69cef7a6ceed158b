#include "content/equipment/MenuItemsTest.h"
#include "content/progression/Progression.h"
#include "engine/core/Random.h"
#include "game/progression/equipment/EquipmentLibraries.h"
#include "game/progression/equipment_screen/EquipmentInventoryPanel.h"
#include "support/CpuTime.h"

using namespace Engine;
using namespace Game;
using Testing::ExpectWithin;

namespace {

using EquipmentPageBenchmark = Testing::MenuItemsTest;

constexpr int ITEM_COUNT = 1000;
constexpr double FRAME_BUDGET_MS = 16;

/// Every item of the catalogue in turn, of random rarities and levels, none of them worn.
void GiveThousandItems()
{
    const auto& definitions = Content::Progression().Equipment->AllEquipment;
    for (int i = 0; i < ITEM_COUNT; ++i) {
        EquipmentDataSo* definition = definitions[static_cast<std::size_t>(i) % definitions.size()];
        const auto rarity = Random::Pick(EnumValues<EquipmentRarity>());
        PlayerEquipmentInventory::Instance()->AddItem(definition, Random::Range(1, 11), rarity, false);
    }
}

} // namespace

// With the equipment tab open, every change also redraws the grid, the slots and the stats.
TEST_F(EquipmentPageBenchmark, ThousandItemsOnTheScreenChangeWithinAFrame)
{
    OpenMenu();
    GiveThousandItems();
    Do("relaunch 60\n wait-scene MainMenu\n wait 1\n tap EquipmentTab");
    ASSERT_EQ(std::ssize(Inventory().Inventory), ITEM_COUNT);
    const auto frame = [this] { Player.Step(); };

    ExpectWithin(FRAME_BUDGET_MS, "Adding an item on the open screen", [&] {
        Give("Gun");
        frame();
    });
    ExpectWithin(FRAME_BUDGET_MS, "Equipping an item on the open screen", [&] {
        Inventory().Inventory.front()->Equip();
        frame();
    });
    ExpectWithin(FRAME_BUDGET_MS, "Sorting the open screen", [&] {
        Find<EquipmentOrderController>().ChangeOrder();
        frame();
    });
}
