/*
 * Keeps live views for the part of a longer list that lies near the view. Refresh marks the list
 * stale, and Sync does the work: it takes the items anew if stale, lays out the block, hides the
 * views that left the window, shows the items that entered it, then tidies and lays out again if
 * anything changed. Entries and slots share one index for each item, while hidden views wait in a
 * stack for each template.
 */
#include "engine/ui/ListView.h"

#include "engine/core/Log.h"
#include "engine/ui/BlockLayout.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

namespace {

/// UI units beyond the scroller's edge within which items keep their views, for what sticks out of them.
constexpr float VIEW_MARGIN = 150.0f;
constexpr int NONE = -1;

/// The index of the first handler for the item's very class, else for its declared one, among those that `suits`.
template <class Binder, class Suits>
int FindHandler(const std::vector<Binder>& handlers, const ListItem& item, Suits suits)
{
    // The type is the outer loop, so a later handler for the exact class beats an earlier one for
    // the declared class. With handlers for Base and Derived, in that order, a Derived object
    // listed as Base gets index 1.
    for (const std::type_info* type : {&item.ExactType(), &item.DeclaredType()}) {
        for (int index = 0; index < std::ssize(handlers); ++index) {
            if (*handlers[index].DataType == *type && suits(handlers[index])) {
                return index;
            }
        }
    }
    return NONE;
}

} // namespace

struct ListView::State {
    struct Entry {
        ListItem Item;
        int Binder = NONE;
        int Template = NONE;
        Ref<ItemView> View;
    };

    // The list as it is shown: a copy, since a binder may set the data source anew.
    std::vector<Entry> Entries;
    // Runs parallel to Entries. The block holds a pointer to this vector, so it may be refilled
    // but must stay at its address.
    std::vector<LayoutSlot> Slots;
    std::vector<std::vector<Ref<ItemView>>> Spares; ///< By template.
    Ref<UiBlock> Block;
    Ref<Engine::Scroller> Scroller;
    bool IsStale = false;
    bool IsSyncing = false;
};

ListView::ListView() : _state(std::make_unique<State>()) {}

ListView::~ListView() = default;

UiBlock& ListView::Block() const
{
    if (!_state->Block) {
        _state->Block = GetObject().GetOrAdd<UiBlock>();
    }
    return *_state->Block;
}

void ListView::Created() { Block()._itemSlots = &_state->Slots; }

void ListView::Enabled()
{
    UiSystem::Get().SetIsActive(*this, true);
    Sync();
}

void ListView::Disabled() { UiSystem::Get().SetIsActive(*this, false); }

void ListView::Destroyed()
{
    // Tests the cached reference and does not call Block(), which could add a block during
    // teardown.
    if (_state->Block) {
        _state->Block->_itemSlots = nullptr;
    }
}

void ListView::SetItems(std::vector<ListItem> items)
{
    _items = std::move(items);
    Refresh();
}

void ListView::Refresh()
{
    _state->IsStale = true;
    // Not only once enabled: whoever fills the list as the screen wakes may measure it straight away.
    if (GetObject().IsActiveInHierarchy() && IsEnabled() && Block()._itemSlots != nullptr) {
        Sync();
    }
}

Ref<ItemView> ListView::TryGetItemView(int index) const
{
    return index >= 0 && index < std::ssize(_state->Entries) ? _state->Entries[index].View : nullptr;
}

void ListView::ScrollToIndex(int index)
{
    BlockLayout::ScrollTo(Block(), index);
    if (IsActiveAndEnabled()) {
        Sync();
    }
}

void ListView::Sync()
{
    State& state = *_state;
    // A handler run below may call Refresh or ScrollToIndex and so come back here. The inner call
    // leaves at once, because the loops still hold indices into Entries.
    if (std::exchange(state.IsSyncing, true)) {
        return;
    }
    // Cleared before the work, so that a Refresh from a handler sets it again for the next Sync.
    bool hasChanged = std::exchange(state.IsStale, false);
    Guarded(this, [&] {
        if (hasChanged) {
            TakeItems();
        }
        const UiBlock& block = Block();
        block.CalculateLayout();
        const Rect window = Window();
        const auto isWanted = [&](std::size_t index) {
            // The extra unit gives a slot of zero size an area to overlap with.
            const Rect place = Rect::Around(state.Slots[index].Center, state.Slots[index].Size + Vector2{1, 1});
            return state.Entries[index].Template != NONE && window.Overlaps(place);
        };
        // Those that leave go first, so that their views serve those that come.
        for (const bool shows : {false, true}) {
            for (std::size_t index = 0; index < state.Entries.size(); ++index) {
                if (static_cast<bool>(state.Entries[index].View) != shows && isWanted(index) == shows) {
                    shows ? Show(index) : Hide(index);
                    hasChanged = true;
                }
            }
        }
        if (hasChanged) {
            TidyViews();
            block.CalculateLayout();
        }
    });
    state.IsSyncing = false;
}

void ListView::TakeItems()
{
    State& state = *_state;
    // From the back, so that each index is handed the view it had.
    for (std::size_t index = state.Entries.size(); index-- > 0;) {
        // Show takes spares from the back: hiding items 2, 1, 0 of one template leaves the view of
        // item 0 on top, and Show(0) gets it again.
        Hide(index);
    }
    state.Entries.clear();
    state.Slots.clear();
    state.Spares.resize(ItemPrefabs.size());
    state.Scroller = GetComponentInParent<Scroller>();

    std::vector<int> templates;
    for (const Binder& binder : _binders) {
        templates.push_back(FindTemplate(binder));
    }
    bool isAnyUnshown = false;
    for (const ListItem& item : _items) {
        const int binder = FindHandler(_binders, item, [](const Binder&) { return true; });
        const int kind = binder == NONE ? NONE : templates[binder];
        const Ref<UiBlock> standIn = kind == NONE ? nullptr : ItemPrefabs[kind].Sample().GetComponent<UiBlock>();
        state.Entries.push_back({item, binder, kind});
        state.Slots.push_back({.StandIn = standIn});
        isAnyUnshown |= kind == NONE;
    }
    if (isAnyUnshown) {
        Log::Error("The list has an item for which it has no binder or no template", this);
    }

    UiBlock& block = Block();
    if (block._layout.Axis == Axis::None) {
        block._layout.Axis = Axis::Y;
    }
    block.InvalidateLayout();
}

int ListView::FindTemplate(const Binder& binder) const
{
    // An exact match of the visuals' class wins wherever it stands; otherwise the first prefab
    // whose visuals derive from that class is used. With prefabs for Sub and Visual, a binder for
    // Visual takes index 1, but index 0 if Sub stands alone.
    int derived = NONE;
    for (int index = 0; index < std::ssize(ItemPrefabs); ++index) {
        const Ref<ItemView> view = ItemPrefabs[index].Sample().GetComponent<ItemView>();
        const ItemVisuals* visuals = view ? view->Visuals() : nullptr;
        if (visuals != nullptr && typeid(*visuals) == *binder.VisualsType) {
            return index;
        }
        if (visuals != nullptr && derived == NONE && binder.Accepts(*visuals)) {
            derived = index;
        }
    }
    return derived;
}

Rect ListView::Window() const
{
    if (KeepsAllItems || !_state->Scroller) {
        return Rect::Everything();
    }
    // By layout alone: a panel that pops up from scale 0 has its items from the start.
    const AutoLayout& layout = Block().Layout();
    // Sums the layout offset and the local positions up to the scroller into the content's origin
    // as the viewport sees it. Negated, that is the viewport's middle in the block's units. An
    // origin at Y 400 and a viewport 1000 high give -400 plus or minus 650, so -1050 to 250. On
    // the scroller's own object the loop takes no steps.
    Vector2 origin = OnAxes(layout.Axis, layout.Offset * layout.Direction(), 0.0f);
    const Transform* viewport = &_state->Scroller->GetTransform();
    for (const Transform* step = &GetTransform(); step != nullptr && step != viewport; step = step->Parent()) {
        origin += {step->LocalPosition().X, step->LocalPosition().Y};
    }
    return Rect::Around(-origin, _state->Scroller->Block().CalculatedSize() + Vector2{2, 2} * VIEW_MARGIN);
}

// Expects an entry with a template, which the test in Sync ensures. A template implies a binder,
// so both indices used below are valid.
void ListView::Show(std::size_t index)
{
    State::Entry& entry = _state->Entries[index];
    std::vector<Ref<ItemView>>& spares = _state->Spares[entry.Template];
    while (!entry.View && !spares.empty()) {
        entry.View = spares.back();
        spares.pop_back();
    }
    if (!entry.View) {
        entry.View = ItemPrefabs[entry.Template].Instantiate(&GetTransform()).GetComponent<ItemView>();
    }
    UiBlock& block = *entry.View->GetComponent<UiBlock>();
    block._isListItem = true;
    _state->Slots[index].Block = block;
    entry.View->GetObject().SetActive(true);
    Guarded(entry.View.Get(), [&] { _binders[entry.Binder].Run(*entry.View->Visuals(), entry.Item); });
}

void ListView::Hide(std::size_t index)
{
    State::Entry& entry = _state->Entries[index];
    // Entry, slot and spares are all updated before the unbinder runs, so it already finds the
    // item without a view.
    const Ref<ItemView> view = std::exchange(entry.View, nullptr);
    if (!view) {
        return;
    }
    _state->Slots[index].Block = nullptr;
    // The view stays active here. If Show takes it again in the same Sync it is never switched
    // off; TidyViews puts away the rest.
    _state->Spares[entry.Template].push_back(view);
    ItemVisuals& visuals = *view->Visuals();
    // The visuals are checked too, because Run casts to the unbinder's own visuals class without a
    // test. Binders need no such check, as FindTemplate has matched them.
    const int unbinder = FindHandler(_unbinders, entry.Item, [&](const Binder& each) { return each.Accepts(visuals); });
    if (unbinder != NONE) {
        Guarded(view.Get(), [&] { _unbinders[unbinder].Run(visuals, entry.Item); });
    }
}

/// Orders the children as the items are, and puts the unused views away.
void ListView::TidyViews()
{
    for (const State::Entry& entry : _state->Entries) {
        if (entry.View) {
            // Moving each view to the end in item order sorts them: children 2, 0, 1 become 0, 1,
            // 2.
            entry.View->GetTransform().SetSiblingIndex(MAX_INT);
        }
    }
    for (std::vector<Ref<ItemView>>& spares : _state->Spares) {
        std::erase_if(spares, [](const Ref<ItemView>& view) { return !view; });
        for (const Ref<ItemView>& view : spares) {
            view->GetObject().SetActive(false);
            view->GetTransform().SetSiblingIndex(MAX_INT);
            if (KeepsAllItems) {
                view->GetTransform().SetParent(nullptr, Transform::Keep::Local);
                view->GetObject().Destroy();
            }
        }
        if (KeepsAllItems) {
            spares.clear();
        }
    }
    Block().InvalidateLayout();
}

Axis GridView::CrossAxis() const { return Block().Layout().Axis == Axis::X ? Axis::Y : Axis::X; }

int GridView::CrossAxisItemCount() const { return Block().Layout().CrossCount; }

void GridView::SetCrossAxisItemCount(int count)
{
    AutoLayout layout = Block().Layout();
    // A line holds at least one item, so 0 and negative counts become 1.
    layout.CrossCount = std::max(count, 1);
    Block().SetLayout(layout);
}

void GridView::SetLineLayout(Justify alignment, float spacing)
{
    AutoLayout layout = Block().Layout();
    layout.CrossAlignment = alignment;
    layout.CrossSpacing = spacing;
    Block().SetLayout(layout);
}

} // namespace Engine
