/*
 * Feeds integers and crates to list and grid views and checks which rows exist, where they lie and
 * what they are bound to. AddList registers a binder and an unbinder that keep Bound equal to the
 * values bound at the moment, and both check that a row is released before it is used again.
 * Binders and templates are set before the data source.
 */
#include "engine/ui/ListView.h"

#include "engine/ui/Scroller.h"
#include "support/UiTest.h"

#include <numeric>
#include <set>

using namespace Engine;

namespace {

struct RowVisuals : ItemVisuals {
    // -1 marks a row that is bound to nothing.
    int Value = -1;

    void Bind(int value) { Value = value; }
};

struct WideVisuals : RowVisuals {};

// The virtual destructor makes the class polymorphic, so a WideCrate can be recognised through a
// pointer to its base.
struct Crate {
    virtual ~Crate() = default;
};

struct WideCrate : Crate {};

template <class Visuals>
Prefab ItemTemplate(float width, float height)
{
    // Width and height are captured by copy, as this runs later, when an item is built.
    return {"Item", [=](SceneObject& object) {
                object.Add<UiBlock>().SetSize(width, height);
                object.Add<ItemView>().SetVisuals<Visuals>();
            }};
}

std::vector<int> Numbers(int count)
{
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

class UiListTest : public Testing::UiTest {
protected:
    /// Rows 100 units high that keep `Bound` up to date.
    ListView& AddList(UiBlock& block)
    {
        auto& list = block.GetObject().Add<ListView>();
        list.ItemPrefabs = {ItemTemplate<RowVisuals>(500, 100)};
        list.AddDataBinder<int, RowVisuals>([this](RowVisuals& row, int value) {
            EXPECT_EQ(row.Value, -1) << "bound twice";
            row.Bind(value);
            Bound.insert(value);
        });
        list.AddDataUnbinder<int, RowVisuals>([this](RowVisuals& row, int value) {
            EXPECT_EQ(std::exchange(row.Value, -1), value);
            Bound.erase(value);
        });
        return list;
    }

    // Needs an item that has a view at the moment, so scroll to it first.
    static Vector2 CenterOfItem(const ListView& list, int index)
    {
        return CenterOf(*list.TryGetItemView(index)->GetComponent<UiBlock>());
    }

    std::set<int> Bound;
};

TEST_F(UiListTest, AThousandItemsScrollThroughAFewViews)
{
    UiBlock& block = AddBlock(Screen, 500, 1000);
    block.GetObject().Add<Scroller>();
    ListView& list = AddList(block);
    list.SetDataSource(Numbers(1000));
    EXPECT_EQ(block.ContentSize().Y, 100000);

    list.ScrollToIndex(500);
    // Row 500 is now the top one: 500 - 50.
    EXPECT_EQ(CenterOfItem(list, 500), (Vector2{0, 450}));
    EXPECT_EQ(list.TryGetItemView(509)->GetVisuals<RowVisuals>().Value, 509);
    list.ScrollToIndex(999);
    // Nothing follows the last row, so it stops at the bottom of the view: -500 + 50.
    EXPECT_EQ(CenterOfItem(list, 999), (Vector2{0, -450}));
    EXPECT_GT(*Bound.begin(), 980);
    // Ten rows fill the view, so a few views are reused for a thousand items.
    EXPECT_LT(block.GetTransform().ChildCount(), 20);

    list.SetDataSource(Numbers(0));
    EXPECT_TRUE(Bound.empty());
    EXPECT_TRUE(block.ChildBlocks().empty());
}

TEST_F(UiListTest, AListInsideAScrolledPageHasItsFullHeightButOnlyTheViewsInSight)
{
    UiBlock& page = AddBlock(Screen, 500, 1000).SetLayout({.Axis = Axis::Y});
    page.GetObject().Add<Scroller>();
    AddBlock(page, 500, 2000);
    ListView& list = AddList(AddBlock(page, 500, Length::Shrink()));
    list.SetDataSource(Numbers(100));
    EXPECT_EQ(page.ContentSize().Y, 12000);
    // The list starts 2000 units down, out of sight of a page 1000 high.
    EXPECT_TRUE(Bound.empty());

    page.SetLayoutOffset(-7000);
    Step();
    // 2000 + 50 * 100 = 7000, which brings row 50 to the top.
    EXPECT_EQ(CenterOfItem(list, 50), (Vector2{0, 450}));
    EXPECT_LT(Bound.size(), 20U);

    list.KeepsAllItems = true;
    Step();
    list.SetDataSource(Numbers(60));
    EXPECT_EQ(list.GetTransform().ChildCount(), 60);
}

TEST_F(UiListTest, AGridPicksTemplatesByClassAndCentresItsLines)
{
    auto& grid = AddBlock(Screen, 1000, Length::Shrink()).GetObject().Add<GridView>();
    grid.ItemPrefabs = {ItemTemplate<WideVisuals>(900, 200), ItemTemplate<RowVisuals>(400, 100)};
    grid.AddDataBinder<std::shared_ptr<Crate>, RowVisuals>();
    grid.AddDataBinder<std::shared_ptr<WideCrate>, WideVisuals>();
    grid.SetCrossAxisItemCount(2);
    grid.SetLineLayout(Justify::Center, 50);
    const auto crate = std::make_shared<Crate>();
    grid.SetDataSource(std::vector<std::shared_ptr<Crate>>{std::make_shared<WideCrate>(), crate, crate, crate});

    // Asks for the derived class, because a WideVisuals is a RowVisuals too.
    EXPECT_TRUE(grid.TryGetItemView(0)->TryGetVisuals<WideVisuals>());
    EXPECT_FALSE(grid.TryGetItemView(1)->TryGetVisuals<WideVisuals>());
    // 900 + 50 + 400 is wider than 1000, so the wide item has a line to itself. Two items of 400
    // with their gap take 850, which puts their centres at -225 and 225. The lines add up to 200 +
    // 100 + 100, so the first one starts at 200.
    const Vector2 centers[] = {{0, 100}, {-225, -50}, {225, -50}, {0, -150}};
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(CenterOfItem(grid, index), centers[index]);
    }

    grid.SetDataSource(Numbers(1));
    EXPECT_TRUE(TakeError("no binder"));
}

TEST_F(UiListTest, ABinderMayReplaceTheDataSource)
{
    auto& list = AddBlock(Screen, 500, 1000).GetObject().Add<ListView>();
    list.ItemPrefabs = {ItemTemplate<RowVisuals>(500, 100)};
    list.AddDataBinder<int, RowVisuals>([&](RowVisuals& row, int value) {
        row.Bind(value);
        if (value == 1) {
            // Replaces the source while its rows are still being bound. The old values must leave
            // no rows behind, and 7 does not set this off again.
            list.SetDataSource(std::vector{7});
        }
    });
    list.SetDataSource(Numbers(5));
    Step();
    EXPECT_EQ(list.TryGetItemView(0)->GetVisuals<RowVisuals>().Value, 7);
    EXPECT_EQ(list.Block().ChildBlocks().size(), 1U);
}

} // namespace
