/*
 * Holds a block's settings, links it to the blocks around it and keeps its position in step with
 * its transform. A changed setting marks the block and its chain of layout parents dirty and
 * queues the topmost, while getters of laid-out values run the layout first. The transform's place
 * is a home, handed over by layout, plus an offset, set by callers; moves made on the transform
 * itself are folded into the offset before the home changes. Child lists are rebuilt only when
 * asked for after being marked stale.
 */
#include "engine/ui/UiBlock.h"

#include "engine/ui/BlockLayout.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

namespace {

// A size of 50 in a room of 200 gives 0.25; without room it gives 0 instead of dividing by zero.
float ShareOf(Length length, float room)
{
    if (length.IsPercent()) {
        return length.Value;
    }
    return room > 0.0f ? length.Value / room : 0.0f;
}

/// Keeps a percentage one, where there is room to measure it by.
Length Moved(Length length, float units, float room)
{
    // An untouched axis keeps its exact length and kind. Otherwise, 50 percent in a room of 200
    // moved by 20 units becomes 0.5 + 20 / 200, or 60 percent.
    if (units == 0.0f) {
        return length;
    }
    return length.IsPercent() && room > 0.0f ? Length::Percent(length.Value + units / room)
                                             : Length(length.InUnits(room) + units);
}

Vector2 LocalPoint(const Transform& transform) { return {transform.LocalPosition().X, transform.LocalPosition().Y}; }

} // namespace

UiBlock::~UiBlock()
{
    // The parent's child list holds plain pointers, so it must be rebuilt before its next use or
    // it would hand out this dead block.
    if (_parent) {
        _parent->_areChildrenStale = true;
    }
}

template <class T>
UiBlock& UiBlock::Change(T& field, const T& value)
{
    // An equal value queues no layout, so setters may be called every frame with the same
    // settings.
    if (field != value) {
        field = value;
        InvalidateLayout();
    }
    return *this;
}

UiBlock& UiBlock::SetSize(Length width, Length height) { return Change(_width, width).Change(_height, height); }

UiBlock& UiBlock::SetMinSize(Vector2 units) { return Change(_minSize, units); }

UiBlock& UiBlock::SetMaxSize(Vector2 units) { return Change(_maxSize, units); }

UiBlock& UiBlock::SetAlignment(Align alignment) { return Change(_alignment, alignment).Change(_isAnchored, false); }

UiBlock& UiBlock::SetAnchor(Align anchor) { return Change(_alignment, anchor).Change(_isAnchored, true); }

UiBlock& UiBlock::SetMargin(const Insets& margin) { return Change(_margin, margin); }

UiBlock& UiBlock::SetPadding(const Insets& padding) { return Change(_padding, padding); }

UiBlock& UiBlock::SetLayout(const AutoLayout& layout) { return Change(_layout, layout); }

UiBlock& UiBlock::SetIgnoresLayout(bool ignoresLayout) { return Change(_ignoresLayout, ignoresLayout); }

UiBlock& UiBlock::SetLayoutOffset(float offset)
{
    // A NaN would get past the equality test and spread into the position of each lined-up child.
    if (!std::isfinite(offset) || offset == _layout.Offset) {
        return *this;
    }
    // No size depends on the offset, so scrolling only moves the children.
    const Vector2 shift = OnAxes(_layout.Axis, (offset - _layout.Offset) * _layout.Direction(), 0.0f);
    _layout.Offset = offset;
    // The pending layout will place the children with the new offset, so shifting them here would
    // be wasted.
    if (_isDirty) {
        return *this;
    }
    for (UiBlock* child : ChildBlocks()) {
        if (child->IsLinedUp()) {
            child->PlaceAt(child->_home + shift, child->_room);
        }
    }
    return *this;
}

void UiBlock::CalculateLayout() const
{
    // The laid-out values are a cache of what the settings imply.
    BlockLayout::Update(const_cast<UiBlock&>(*this));
}

Vector2 UiBlock::CalculatedSize() const
{
    CalculateLayout();
    return _size;
}

Vector2 UiBlock::CalculatedSizePercent() const
{
    CalculateLayout();
    return {ShareOf(_size.X, _room.X), ShareOf(_size.Y, _room.Y)};
}

Vector2 UiBlock::ContentSize() const
{
    CalculateLayout();
    return _contentSize;
}

Vector2 UiBlock::Position() const
{
    // The order matters: layout settles the room that percentages are measured by, then a move
    // made on the transform is taken in.
    CalculateLayout();
    AdoptTransformPosition();
    return {_x.InUnits(_room.X), _y.InUnits(_room.Y)};
}

UiBlock& UiBlock::SetPosition(Length x, Length y)
{
    // Both axes are replaced, so a transform move not yet adopted is deliberately overwritten
    // here.
    _x = x;
    _y = y;
    MoveTransform();
    return *this;
}

UiBlock& UiBlock::SetPositionPercent(Vector2 shares)
{
    return SetPosition(Length::Percent(shares.X), Length::Percent(shares.Y));
}

UiBlock& UiBlock::SetX(Length x)
{
    // Without this, setting one axis would undo a move made on the transform along the other.
    AdoptTransformPosition();
    return SetPosition(x, _y);
}

UiBlock& UiBlock::SetY(Length y)
{
    AdoptTransformPosition();
    return SetPosition(_x, y);
}

void UiBlock::AdoptTransformPosition() const
{
    // Whatever the transform differs from the last agreed place was moved from outside. Placed at
    // 100 and now found at 130, an offset of 10 units becomes 40. Recording the new place keeps a
    // second call from adding the 30 again.
    const Vector2 local = LocalPoint(GetTransform());
    _x = Moved(_x, local.X - _placed.X, _room.X);
    _y = Moved(_y, local.Y - _placed.Y, _room.Y);
    _placed = local;
}

void UiBlock::MoveTransform()
{
    Transform& transform = GetTransform();
    _placed = _home + Vector2{_x.InUnits(_room.X), _y.InUnits(_room.Y)};
    if (_placed != LocalPoint(transform)) {
        transform.SetLocalPosition({_placed.X, _placed.Y, transform.LocalPosition().Z});
    }
}

void UiBlock::PlaceAt(Vector2 home, Vector2 room)
{
    // Must come before the home and room change, because it measures the outside move against the
    // old ones. A block at home 0 with offset 10 that gets home 100 ends at 110.
    AdoptTransformPosition();
    _home = home;
    _room = room;
    MoveTransform();
}

bool UiBlock::IsLinedUp() const
{
    const UiBlock* parent = LayoutParent();
    if (parent == nullptr || parent->_layout.Axis == Axis::None) {
        return false;
    }
    // Under a parent with item slots only list items are lined up; any other child there keeps its
    // aligned place.
    return parent->_itemSlots != nullptr ? _isListItem : !_ignoresLayout;
}

std::span<UiBlock* const> UiBlock::ChildBlocks() const
{
    if (_areChildrenStale) {
        _areChildrenStale = false;
        _children.clear();
        CollectChildren(GetTransform());
    }
    return _children;
}

void UiBlock::CollectChildren(const Transform& parent) const
{
    for (const Transform* child : parent.Children()) {
        // An inactive object hides its whole subtree from the list.
        if (!child->GetObject().IsActiveSelf()) {
            continue;
        }
        UiBlock* block = child->GetObject().GetComponent<UiBlock>().Get();
        if (block == nullptr) {
            // An object without a block is looked through, so blocks below it still count as
            // children, though not as direct ones. A disabled or always-root block ends the
            // descent instead.
            CollectChildren(*child);
        } else if (block->IsEnabled() && !block->IsAlwaysRoot()) {
            // One that has not woken yet must know its parent too, to tell it when it goes.
            block->_parent = const_cast<UiBlock*>(this);
            block->_isDirectChild = &parent == &GetTransform();
            block->_isLinked = true;
            _children.push_back(block);
        }
    }
}

void UiBlock::InvalidateLayout()
{
    // A size below can change the sizes above, so the dirt climbs to the last layout parent and
    // only that one is queued. If it is inactive nothing is queued; enabling it invalidates again.
    UiBlock* top = this;
    for (UiBlock* block = this; block != nullptr; block = block->LayoutParent()) {
        block->_isDirty = true;
        top = block;
    }
    if (top->IsActiveAndEnabled()) {
        UiSystem::Get().QueueLayout(*top);
    }
}

void UiBlock::InvalidateChildren()
{
    _areChildrenStale = true;
    InvalidateLayout();
}

void UiBlock::Link()
{
    // The old parent is told before the link is dropped, so that it stops listing and making room
    // for this block.
    if (_parent) {
        _parent->InvalidateChildren();
    }
    _parent = nullptr;
    SceneObject* above = IsAlwaysRoot() ? nullptr : GetObject().Parent();
    for (; above != nullptr && !_parent; above = above->Parent()) {
        _parent = above->GetComponent<UiBlock>();
    }
    _isDirectChild = _parent && &_parent->GetObject() == GetObject().Parent();
    _isLinked = true;
    if (_parent) {
        _parent->InvalidateChildren();
    }
}

void UiBlock::JoinParent()
{
    // Comes first, since both the line-up test and the root flag below depend on the parent it
    // finds.
    Link();
    // An auto layout decides the place, wherever spawning or reparenting has left the transform.
    if (IsLinedUp()) {
        // Moves without adopting first, so the stray transform position is discarded and not
        // turned into an offset.
        MoveTransform();
    }
    InvalidateChildren();
    UiSystem::Get().SetIsRoot(*this, !_parent);
}

void UiBlock::Created()
{
    // What an early query found may date from when the object was half built.
    _isLinked = false;
    _areChildrenStale = true;
    _isDirty = true;
    Link();
    // Blocks below that were awake before this one was added now have it for their parent.
    for (UiBlock* child : ChildBlocks()) {
        if (child->IsActiveAndEnabled()) {
            child->JoinParent();
        }
    }
}

void UiBlock::Enabled() { JoinParent(); }

void UiBlock::Disabled()
{
    if (_parent) {
        _parent->InvalidateChildren();
    }
    UiSystem::Get().SetIsRoot(*this, false);
}

void UiBlock::Despawned()
{
    // The next spawn's position then counts from the aligned place, as the first one's did.
    if (GetObject().Origin()) {
        PlaceAt({}, {});
    }
}

void UiBlock::Reparented()
{
    if (IsActiveAndEnabled()) {
        JoinParent();
    } else if (_isLinked) {
        // An inactive block still holds a parent link, which has to follow the move.
        Link();
    }
}

} // namespace Engine
