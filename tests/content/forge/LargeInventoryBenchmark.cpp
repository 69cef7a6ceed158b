/*
 * Fills the inventory with a thousand items, times scrolling through the inventory and forge
 * grids, then times one Forge All. Timings are only printed; the assertions are about how many
 * views a grid keeps and whether the merges account for every item. The forge is scrolled before
 * the merge, while the grid is still full.
 */
#include "content/equipment/MenuItemsTest.h"
#include "content/progression/Progression.h"
#include "engine/ui/ListView.h"
#include "game/progression/equipment/EquipmentLibraries.h"
#include "game/progression/forge/ForgeAreaController.h"

#include <chrono>

using namespace Engine;
using namespace Game;

namespace {

constexpr int ITEM_COUNT = 1000;

/// Prints the figures, and fails only on what no busy machine can cause.
class LargeInventoryBenchmark : public Testing::MenuItemsTest {
protected:
    LargeInventoryBenchmark()
    {
        OpenMenu();
        const auto& catalogue = Content::Progression().Equipment->AllEquipment;
        for (int index = 0; index < ITEM_COUNT; ++index) {
            // Walks the catalogue round and round with levels 1 to 7, all common so that many can
            // merge. Only the first item is equipped.
            Inventory().AddItem(catalogue[index % catalogue.size()], 1 + index % 7, EquipmentRarity::Common,
                                index == 0);
        }
        Do("tap EquipmentTab");
    }

    template <class Work>
    static double MillisecondsOf(Work work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    /// Of `frames` frames, each after `move` has run.
    template <class Move>
    double MedianFrame(int frames, Move move)
    {
        std::vector<double> times;
        for (int frame = 0; frame < frames; ++frame) {
            move();
            // The move runs outside the timed part, so a figure holds just the step and the
            // drawing.
            times.push_back(MillisecondsOf([this] {
                Player.Step();
                Player.Host().Draw();
            }));
        }
        std::ranges::sort(times);
        // The median keeps a few slow frames from spoiling the figure. With 60 frames it is the
        // sorted entry at index 30, the upper of the middle two.
        return times[times.size() / 2];
    }

    void Scroll(std::string_view scroller)
    {
        constexpr int FRAMES = 60;
        constexpr float UNITS_PER_FRAME = 80.0f;
        UiBlock& block = Find<UiBlock>(scroller);
        // What the rest of the screen costs, so that the scrolling's share can be told apart.
        const double still = MedianFrame(FRAMES / 2, [] {});
        const double scrolled =
            MedianFrame(FRAMES, [&block] { block.SetLayoutOffset(block.LayoutOffset() - UNITS_PER_FRAME); });
        std::cout << scroller << ": median frame " << scrolled << " ms, standing still " << still << " ms\n";
        EXPECT_FALSE(Find<GridView>(scroller).TryGetItemView(0)) << "what is scrolled away keeps no view";
        // Fewer than 100 children for 1000 items, so views are not made for the whole list.
        EXPECT_LT(Find<GridView>(scroller).GetTransform().ChildCount(), ITEM_COUNT / 10);
    }
};

TEST_F(LargeInventoryBenchmark, TheGridsKeepFewViewsAndForgeAllLeavesNothingToMerge)
{
    Scroll("ItemScroller");
    Do("tap OpenForge");
    Scroll("ForgeScroller");

    const double taken = MillisecondsOf([this] {
        ForgeAreaController::Instance()->ForgeAllClicked();
        Player.Step();
    });
    std::cout << "Forge All: " << taken << " ms\n";
    EXPECT_FALSE(Inventory().HaveMergableItems);

    int commons = 0;
    for (const Item& item : Inventory().Inventory) {
        const auto& ladder = EnumValues<EquipmentRarity>();
        // Counts each item as the commons it took: three of one rarity make one of the next, so an
        // uncommon counts 3 and a rare one 9. The sum stays at 1000 however far the merging went.
        commons += static_cast<int>(std::pow(3, std::ranges::find(ladder, item->Rarity) - ladder.begin()));
    }
    EXPECT_EQ(commons, ITEM_COUNT) << "every item went into exactly one merge, or is still there";
}

} // namespace
