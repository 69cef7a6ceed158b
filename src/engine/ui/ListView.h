#pragma once

#include "engine/ui/ItemView.h"
#include "engine/ui/ListItem.h"
#include "engine/ui/UiBlock.h"

namespace Engine {

/// Shows a list of data as children of its block, along the block's auto layout (top to bottom when it has none).
/// In or under a Scroller only the items near the view exist, and their views are reused. An item without a view
/// counts as the size of its template, so keep the views of a scrolled list that size.
///     list.AddDataBinder<MissionSo*, MissionVisual>(&MissionVisual::Bind);
///     list.SetDataSource(missions);
class ListView : public Component {
public:
    /// One for each kind of visuals; the root of each has a block and an ItemView.
    std::vector<Prefab> ItemPrefabs;
    /// Gives every item a view however far it is scrolled away, and leaves the block no other children.
    bool KeepsAllItems = false;

    ListView();
    ~ListView() override;

    /// Shows items of type `Data` (a value, `T*` or `std::shared_ptr<T>`) in the template whose visuals are `Visuals`.
    /// An item takes the binder of its very class, else that of the class its list declares. `handler` is a member
    /// function of the visuals or a callable, and takes (Visuals&, Data) or only (Visuals&).
    template <class Data, class Visuals, class Handler>
    void AddDataBinder(Handler handler)
    {
        _binders.push_back(MakeBinder<Data, Visuals>(std::move(handler)));
    }

    /// For a kind with nothing to fill in.
    template <class Data, class Visuals>
    void AddDataBinder()
    {
        AddDataBinder<Data, Visuals>([](Visuals&) {});
    }

    /// Runs before a view is reused or put away.
    template <class Data, class Visuals, class Handler>
    void AddDataUnbinder(Handler handler)
    {
        _unbinders.push_back(MakeBinder<Data, Visuals>(std::move(handler)));
    }

    /// Copies the list, then refreshes.
    template <class Items>
    void SetDataSource(const Items& items)
    {
        std::vector<ListItem> erased;
        for (const auto& item : items) {
            erased.emplace_back(item);
        }
        SetItems(std::move(erased));
    }

    /// Unbinds every view and binds it again: at once, or when the list is next active.
    void Refresh();
    int DataSourceItemCount() const { return static_cast<int>(_items.size()); }
    /// Empty while that item has no view.
    Ref<ItemView> TryGetItemView(int index) const;
    /// Scrolls the list's own block so that the item is at the start, as far as the content allows.
    void ScrollToIndex(int index);
    /// The block on the same object.
    UiBlock& Block() const;

    int Order() const override { return -90; }

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

private:
    friend class UiSystem;

    struct Binder {
        const std::type_info* DataType;
        const std::type_info* VisualsType;
        bool (*Accepts)(const ItemVisuals&);
        std::function<void(ItemVisuals&, const ListItem&)> Run;
    };
    struct State;

    template <class Data, class Visuals, class Handler>
    static Binder MakeBinder(Handler handler)
    {
        return {&ListItem::TypeOf<Data>(), &typeid(Visuals),
                [](const ItemVisuals& visuals) { return dynamic_cast<const Visuals*>(&visuals) != nullptr; },
                [handler = std::move(handler)](ItemVisuals& visuals, [[maybe_unused]] const ListItem& item) mutable {
                    if constexpr (std::is_invocable_v<Handler&, Visuals&, Data&>) {
                        Data data = item.As<Data>();
                        std::invoke(handler, static_cast<Visuals&>(visuals), data);
                    } else if constexpr (std::is_invocable_v<Handler&, Visuals&>) {
                        std::invoke(handler, static_cast<Visuals&>(visuals));
                    } else {
                        std::invoke(handler, static_cast<Visuals&>(visuals), *item.As<Data>());
                    }
                }};
    }

    void SetItems(std::vector<ListItem> items);
    /// Makes the views match the data and the scroll position.
    void Sync();
    void TakeItems();
    int FindTemplate(const Binder& binder) const;
    /// The part of the block, in its own units, whose items need views.
    Rect Window() const;
    void Show(std::size_t index);
    void Hide(std::size_t index);
    void TidyViews();

    std::vector<Binder> _binders;
    std::vector<Binder> _unbinders;
    std::vector<ListItem> _items;
    std::unique_ptr<State> _state;
};

/// A list view whose items stand in lines across its axis. These are the grid settings of its block's auto layout.
class GridView final : public ListView {
public:
    Axis CrossAxis() const;
    int CrossAxisItemCount() const;
    void SetCrossAxisItemCount(int count);
    /// How the items of every line stand.
    void SetLineLayout(Justify alignment, float spacing);
};

} // namespace Engine
