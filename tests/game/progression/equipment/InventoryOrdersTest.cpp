/*
 * Checks the four orderings of InventoryOrderHelper against an independent sort. ExpectOrder fills
 * a random list, runs an ordering on a copy, then compares both the returned list and the copy
 * with the same items sorted by a ranking of SortKeys. The second comparison matters because the
 * orderings also rearrange the list they are given. The forge ordering is checked on a small
 * hand-built list instead.
 */
#include "engine/core/Random.h"
#include "game/progression/equipment/InventoryOrderHelper.h"
#include "game/support/ProgressionTest.h"

using namespace Engine;
using namespace Game;

namespace {

using enum EquipmentRarity;

/// An item's sort keys. `Place` is its position in the list that was given.
struct SortKeys {
    int Rarity, Type, Subtype, Level, Place;
};

using Ranking = std::vector<int> (*)(SortKeys);

class InventoryOrders : public Testing::ProgressionTest {
protected:
    InventoryOrders() { Boot(); }

    /// Checks on many items with many ties that both the answer and the given list rise strictly by their ranking.
    static void ExpectOrder(EquipmentList (*order)(EquipmentList&), Ranking answered, Ranking leftBehind)
    {
        // So that sorting by subtype does not also sort by type.
        Definition(1).Type = EquipmentType::Pet;
        EquipmentList given;
        // At most 24 pairs of definition and level exist for 200 items, so ties are certain and
        // the later keys of a ranking get exercised.
        for (int i = 0; i < 200; ++i) {
            given.push_back(
                Item(Random::Range(1, 6), Random::Range(1, 4), Random::Pick(EnumValues<EquipmentRarity>())));
        }
        // Rankings are vectors, which compare element by element, so a later key counts only when
        // the earlier ones tie. Place is looked up in the untouched given list.
        const auto sortedBy = [&](Ranking ranking) {
            EquipmentList sorted = given;
            std::ranges::sort(sorted, {}, [&](const auto& item) {
                return ranking({static_cast<int>(item->Rarity), static_cast<int>(item->Data->Type),
                                item->Data->SubtypeID, item->Level(),
                                static_cast<int>(std::find(given.begin(), given.end(), item) - given.begin())});
            });
            return sorted;
        };

        EquipmentList list = given;
        EXPECT_TRUE(order(list) == sortedBy(answered));
        EXPECT_TRUE(list == sortedBy(leftBehind));
    }
};

} // namespace

TEST_F(InventoryOrders, ByRarity)
{
    ExpectOrder(
        InventoryOrderHelper::OrderByRarity,
        [](SortKeys key) {
            // A negated key sorts downwards: rarity 3 becomes -3 and comes before rarity 1, which
            // becomes -1.
            return std::vector{-key.Rarity, -key.Type, -key.Subtype, key.Level, key.Place};
        },
        [](SortKeys key) {
            // The negated Place means that items equal in subtype and level end up in the reverse
            // of their given order.
            return std::vector{key.Subtype, -key.Level, -key.Place};
        });
}

TEST_F(InventoryOrders, ByType)
{
    ExpectOrder(
        InventoryOrderHelper::OrderByType,
        [](SortKeys key) {
            return std::vector{key.Type, -key.Rarity, -key.Level, -key.Subtype, -key.Place};
        },
        [](SortKeys key) {
            return std::vector{key.Level, key.Subtype, key.Place};
        });
}

TEST_F(InventoryOrders, ByLevel)
{
    ExpectOrder(
        InventoryOrderHelper::OrderByLevel,
        [](SortKeys key) {
            return std::vector{-key.Level, -key.Rarity, key.Type, key.Subtype, key.Place};
        },
        [](SortKeys key) {
            return std::vector{key.Subtype, key.Place};
        });
}

TEST_F(InventoryOrders, ForgeListsSelectedItemsThenGroupsThenTheRestAndNoLegendaries)
{
    const EquipmentList group{Item(1, 1), Item(1, 2), Item(1, 3), Item(1, 4)};
    const EquipmentList pair{Item(3, 1, Rare), Item(3, 2, Rare)};
    const auto single = Item(5);
    group[1]->IsSelectedForForge = pair[1]->IsSelectedForForge = true;
    EquipmentList list{single, group[3], pair[1], Item(7, 1, Legendary), group[0], group[2], pair[0], group[1]};

    // Seven of the eight items come back, as the Legendary one is left out. The two selected items
    // lead, and the rest of the group of four follows by rising level.
    EXPECT_EQ(InventoryOrderHelper::OrderByForgable(list),
              (EquipmentList{pair[1], group[1], group[0], group[2], group[3], pair[0], single}));
    // The passed list keeps all eight items, but single, which was at its front, has been moved.
    EXPECT_EQ(list.front(), group[3]);
    EXPECT_EQ(list.size(), 8u);
}
