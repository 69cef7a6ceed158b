/*
 * Works out the size and position of UI blocks, from the root down. Update climbs to the root and
 * arranges it; Arrange settles one block's size and has ArrangeChildren do the same for its
 * children, so the two call each other down the tree. A block whose size depends on its content
 * goes through its children twice, first to measure and then to place them. Auto layouts gather
 * their children into slots, size them and line them up in lines. Scrolling uses the same steps to
 * find its range and the place of an item.
 */
#include "engine/ui/BlockLayout.h"

#include "engine/ui/ScreenSpace.h"

namespace Engine {

namespace {

// Stands for a length that the content has yet to decide. Every negative length reads as unknown,
// so computed lengths are held at 0 or more.
constexpr float UNKNOWN = -1.0f;
// Lets rounding errors pass: three slots of 33.4 still fit a breadth of 100.
constexpr float FIT_TOLERANCE = 0.5f;

bool IsKnown(float length) { return length >= 0.0f; }

// Unknown has to stay unknown here; clamping it would turn it into a real length of 0.
float Inside(float length, float padding) { return IsKnown(length) ? std::max(length - padding, 0.0f) : UNKNOWN; }

Vector2 Inside(Vector2 size, const Insets& padding)
{
    return {Inside(size.X, padding.Total().X), Inside(size.Y, padding.Total().Y)};
}

/// `share` is the room that an expanding length may take.
float Resolve(Length length, float room, float share, float margins)
{
    switch (length.Type) {
    case Length::Kind::Fixed:
        return std::max(0.0f, length.Value);
    case Length::Kind::Percent:
        // A percentage of an unknown room is left to the content. Margins are not taken off,
        // whereas an expanding length gives them up: a share of 100 with margins of 10 becomes 90.
        return IsKnown(room) ? std::max(0.0f, length.Value * room) : UNKNOWN;
    case Length::Kind::Expand:
        return Inside(share, margins);
    case Length::Kind::Shrink:
        break;
    }
    return UNKNOWN;
}

Vector2 Resolve(const UiBlock& block, Vector2 room, Vector2 share)
{
    const Vector2 margins = block.Margin().Total();
    return {Resolve(block.Width(), room.X, share.X, margins.X), Resolve(block.Height(), room.Y, share.Y, margins.Y)};
}

Vector2 Larger(Vector2 a, Vector2 b) { return {std::max(a.X, b.X), std::max(a.Y, b.Y)}; }

/// Where a run of `count` things begins, and what is added to each gap, when `spare` room is left over.
std::pair<float, float> Distribute(Justify justify, float spare, std::size_t count)
{
    // With 30 to spare, four things get 10 more in each of their three gaps. A single thing, or a
    // run that overflows, starts at 0 instead.
    if (justify == Justify::Spread && count > 1 && spare > 0.0f) {
        return {0.0f, spare / static_cast<float>(count - 1)};
    }
    // Spare room may be negative: centred things then stick out equally at both ends, and
    // end-aligned ones stick out at the start.
    return {justify == Justify::Center ? spare * 0.5f : (justify == Justify::End ? spare : 0.0f), 0.0f};
}

/// The slots that stand side by side at one step of an auto layout.
struct Line {
    std::span<LayoutSlot> Slots;
    float Thickness = 0.0f; ///< Along the layout's axis.
    float Breadth = 0.0f;
};

std::vector<Line> BreakIntoLines(const AutoLayout& layout, std::span<LayoutSlot> slots, float maxBreadth)
{
    std::vector<Line> lines;
    for (LayoutSlot& slot : slots) {
        const float thickness = Along(slot.Size, layout.Axis);
        const float breadth = Along(slot.Size, Across(layout.Axis));
        // With a cross count of 1 or less this never holds, so every slot gets a line of its own.
        if (!lines.empty() && std::ssize(lines.back().Slots) < layout.CrossCount) {
            Line& line = lines.back();
            const float joined = line.Breadth + layout.CrossSpacing + breadth;
            // An unknown breadth breaks lines by count alone. With a breadth of 100, spacing of 10
            // and slots of 40, two slots make 90 and the third, at 140, starts a new line.
            if (!IsKnown(maxBreadth) || joined <= maxBreadth + FIT_TOLERANCE) {
                // The span grows over the next slot in memory, so slots must be contiguous and
                // taken in order.
                line = {{line.Slots.data(), line.Slots.size() + 1}, std::max(line.Thickness, thickness), joined};
                continue;
            }
        }
        lines.push_back({{&slot, 1}, thickness, breadth});
    }
    return lines;
}

void CenterLine(const AutoLayout& layout, const Line& line, float along, float roomAcross, Vector2 origin)
{
    const Axis cross = Across(layout.Axis);
    if (layout.CrossCount <= 1) {
        LayoutSlot& slot = line.Slots.front();
        const Align alignment = slot.Sizer() ? slot.Sizer()->Alignment() : Align::Center;
        // The slot's own alignment decides here; the layout's CrossAlignment counts only for lines
        // that can hold several slots.
        const float across = Along(AlignedPoint(alignment), cross) * (roomAcross - line.Breadth);
        slot.Center = origin + OnAxes(layout.Axis, along, across);
        return;
    }
    // Slots run towards positive X, but towards negative Y.
    const float direction = cross == Axis::X ? 1.0f : -1.0f;
    auto [cursor, extraGap] = Distribute(layout.CrossAlignment, roomAcross - line.Breadth, line.Slots.size());
    for (LayoutSlot& slot : line.Slots) {
        const float breadth = Along(slot.Size, cross);
        // Turns a distance from the starting edge into a centre measured from the middle of the
        // room. In a room of 100, a slot of 20 at cursor 0 gets -40, and so covers -50 to -30.
        slot.Center = origin + OnAxes(layout.Axis, along, direction * (cursor + (breadth - roomAcross) * 0.5f));
        cursor += breadth + layout.CrossSpacing + extraGap;
    }
}

/// Gives every sized slot its centre, and returns what they take up together.
Vector2 LineUp(const UiBlock& block, std::span<LayoutSlot> slots, Vector2 room)
{
    const AutoLayout& layout = block.Layout();
    const float roomAlong = Along(room, layout.Axis);
    const float roomAcross = Along(room, Across(layout.Axis));
    const std::vector<Line> lines = BreakIntoLines(layout, slots, roomAcross);
    // Starts one spacing short because the loop adds one per line: lines of 20 and 30 with spacing
    // 5 give 55.
    float length = lines.empty() ? 0.0f : -layout.Spacing;
    float breadth = 0.0f;
    for (const Line& line : lines) {
        length += line.Thickness + layout.Spacing;
        breadth = std::max(breadth, line.Breadth);
    }
    // If the room is unknown, the centres that follow mean nothing. Only the returned extent is
    // used then, and the placing pass lines the slots up again.
    auto [cursor, extraGap] = Distribute(layout.Alignment, roomAlong - length, lines.size());
    for (const Line& line : lines) {
        const float along = layout.Direction() * (cursor + (line.Thickness - roomAlong) * 0.5f);
        CenterLine(layout, line, along, roomAcross, block.Padding().Shift());
        cursor += line.Thickness + layout.Spacing + extraGap;
    }
    // The extra gaps of a spread are left out, so the content keeps its natural length.
    return OnAxes(layout.Axis, length, breadth);
}

} // namespace

void BlockLayout::Update(UiBlock& block)
{
    if (!block._isLinked) {
        block.Link();
    }
    UiBlock* parent = block.LayoutParent();
    if (parent == nullptr) {
        // Other roots get no room at all: percentages and expanding lengths come to 0, and only
        // fixed or shrinking ones give a size.
        Arrange(block, block.IsAlwaysRoot() ? ScreenSpace::SizeInUnits() : Resolve(block, {}, {}));
        return;
    }
    Update(*parent);
    // Its parent passes over a block that is switched off, yet its size may be asked for before it is shown.
    if (!block.GetObject().IsActiveSelf() || !block.IsEnabled()) {
        const Vector2 room = Inside(parent->_size, parent->_padding);
        Arrange(block, Resolve(block, room, room));
    }
}

void BlockLayout::Arrange(UiBlock& block, Vector2 given)
{
    // Returning here also skips the children, so a change deep in the tree is reached only if the
    // blocks above it are dirty too or are given a new size.
    if (!block._isDirty && given == block._given) {
        return;
    }
    block._isDirty = false;
    block._given = given;

    const auto limit = [&block](float length, Axis axis) {
        // The minimum wins over the maximum: 50 with a maximum of 40 and a minimum of 60 gives 60.
        return IsKnown(length) ? std::max(std::min(length, Along(block._maxSize, axis)), Along(block._minSize, axis))
                               : UNKNOWN;
    };
    Vector2 size{limit(given.X, Axis::X), limit(given.Y, Axis::Y)};
    Vector2 ownContent;
    if (!IsKnown(size.X) || !IsKnown(size.Y)) {
        const Vector2 padding = block._padding.Total();
        // Content is measured at the width it will have, or at the widest allowed if that is still
        // open: a maximum of 300 with padding of 20 leaves 280.
        ownContent = block.MeasureOwnContent((IsKnown(size.X) ? size.X : block._maxSize.X) - padding.X);
        const Vector2 content = Larger(ownContent, ArrangeChildren(block, Inside(size, block._padding), false));
        const Vector2 needed = Larger(content + padding, {});
        size = {IsKnown(size.X) ? size.X : limit(needed.X, Axis::X),
                IsKnown(size.Y) ? size.Y : limit(needed.Y, Axis::Y)};
    }
    block._size = size;
    // The children are arranged again now that the size is final. An expanding child of a
    // shrinking block was measured by its content, and only here takes up the room that resulted.
    block._contentSize = Larger(ownContent, ArrangeChildren(block, Inside(size, block._padding), true));
}

Vector2 BlockLayout::ArrangeChildren(UiBlock& block, Vector2 room, bool places)
{
    Vector2 content;
    for (UiBlock* child : block.ChildBlocks()) {
        if (!child->_isDirectChild || child->IsLinedUp()) {
            continue;
        }
        if (!child->_ignoresLayout) {
            Arrange(*child, Resolve(*child, room, room));
            content = Larger(content, child->_size + child->_margin.Total());
        } else if (places) {
            // Such a child adds nothing to the content and is measured against the whole block,
            // padding included. The block's size is final only in the placing pass, so it has to
            // wait for that.
            Arrange(*child, Resolve(*child, block._size, block._size));
        }
        if (places) {
            PlaceFree(*child, block);
        }
    }
    const AutoLayout& layout = block._layout;
    if (layout.Axis == Axis::None) {
        return content;
    }

    std::vector<LayoutSlot> storage;
    std::vector<LayoutSlot>& slots = GatherSlots(block, storage);
    SizeSlots(block, slots, room);
    content = LineUp(block, slots, room);
    // The scroll offset moves the placed blocks but not the content size, so scrolling cannot
    // change its own range.
    const Vector2 offset = OnAxes(layout.Axis, layout.Offset * layout.Direction(), 0.0f);
    for (const LayoutSlot& slot : slots) {
        if (places && slot.Block) {
            slot.Block->PlaceAt(slot.Center + offset + slot.Block->_margin.Shift(), room);
        }
    }
    return content;
}

void BlockLayout::PlaceFree(UiBlock& child, const UiBlock& parent)
{
    const Insets padding = child._ignoresLayout ? Insets{} : parent._padding;
    const Vector2 room = Inside(parent._size, padding);
    // An anchored child has its centre put on the alignment point. Otherwise its size is taken off
    // first, which keeps it within the edges: a child of 20 in a room of 100 has 80 to move in.
    const Vector2 spare = child._isAnchored ? room : room - child._size - child._margin.Total();
    child.PlaceAt(padding.Shift() + Scale(AlignedPoint(child._alignment), spare) + child._margin.Shift(), room);
}

std::vector<LayoutSlot>& BlockLayout::GatherSlots(UiBlock& block, std::vector<LayoutSlot>& storage)
{
    if (block._itemSlots != nullptr) {
        // The result is either the block's own list or the caller's storage, so that storage must
        // outlive it.
        return *block._itemSlots;
    }
    for (UiBlock* child : block.ChildBlocks()) {
        if (child->IsLinedUp()) {
            storage.push_back({.Block = child});
        }
    }
    return storage;
}

void BlockLayout::SizeSlots(const UiBlock& block, std::span<LayoutSlot> slots, Vector2 room)
{
    const AutoLayout& layout = block._layout;
    const auto columns = static_cast<float>(std::max(layout.CrossCount, 1));
    // Gaps come off before the room is split: 320 across three columns with spacing 10 leaves 300,
    // or 100 each.
    const float roomAcross = Inside(Along(room, Across(layout.Axis)), layout.CrossSpacing * (columns - 1.0f));
    const float shareAcross = IsKnown(roomAcross) ? roomAcross / columns : UNKNOWN;
    // Expanding lengths share the room only in single file, without item slots and with a known
    // length. Otherwise their weight is 0 and their content sizes them.
    const bool sharesRoom = layout.CrossCount <= 1 && block._itemSlots == nullptr && IsKnown(Along(room, layout.Axis));

    const auto weightOf = [&](const UiBlock& child) {
        const Length length = layout.Axis == Axis::X ? child._width : child._height;
        return sharesRoom && length.Type == Length::Kind::Expand ? std::max(length.Value, 0.0f) : 0.0f;
    };
    const auto size = [&](LayoutSlot& slot, float shareAlong) {
        UiBlock& child = *slot.Sizer();
        Arrange(child, Resolve(child, room, OnAxes(layout.Axis, shareAlong, shareAcross)));
        slot.Size = child._size + child._margin.Total();
    };

    // In a room of 300, three slots with spacing 10 leave 280. If one takes 80, weights of 1 and 3
    // split the other 200 into 50 and 150.
    float spare = Along(room, layout.Axis) - layout.Spacing * (static_cast<float>(slots.size()) - 1.0f);
    float weights = 0.0f;
    for (LayoutSlot& slot : slots) {
        if (slot.Sizer() == nullptr) {
            continue;
        }
        const float weight = weightOf(*slot.Sizer());
        weights += weight;
        if (weight == 0.0f) {
            size(slot, UNKNOWN);
            spare -= Along(slot.Size, layout.Axis);
        }
    }
    // Needs a second loop, as the spare room and total weight are known only after every other
    // slot is sized. A slot that gets here has a positive weight, so the total is not 0.
    for (LayoutSlot& slot : slots) {
        if (slot.Block && weightOf(*slot.Block) > 0.0f) {
            size(slot, std::max(spare, 0.0f) * weightOf(*slot.Block) / weights);
        }
    }
}

Scroller::Range BlockLayout::OffsetRange(UiBlock& block)
{
    Update(block);
    const AutoLayout& layout = block._layout;
    if (layout.Axis == Axis::None) {
        return {};
    }
    const float overflow = std::max(Along(block._contentSize - Inside(block._size, block._padding), layout.Axis), 0.0f);
    // The same rule that places the content gives the limit. With an overflow of 100, the range is
    // -100 to 0 from the start, -50 to 50 when centred and 0 to 100 from the end. A count of 0
    // makes a spread act like the start.
    const float max = -Distribute(layout.Alignment, -overflow, 0).first;
    return {max - overflow, max};
}

void BlockLayout::ScrollTo(UiBlock& block, int index)
{
    // This also brings the layout up to date, which the sizes read below depend on.
    const Scroller::Range range = OffsetRange(block);
    const AutoLayout& layout = block._layout;
    std::vector<LayoutSlot> storage;
    std::vector<LayoutSlot>& slots = GatherSlots(block, storage);
    if (slots.empty()) {
        block.SetLayoutOffset(range.Max);
        return;
    }
    const Vector2 room = Inside(block._size, block._padding);
    SizeSlots(block, slots, room);
    LineUp(block, slots, room);
    // An index out of range goes to the first or last slot; the list is not empty here.
    const LayoutSlot& slot = slots[std::clamp(index, 0, static_cast<int>(slots.size()) - 1)];
    const float center = layout.Direction() * Along(slot.Center - block._padding.Shift(), layout.Axis);
    // Undoes the centring to get the distance from the room's start to the slot. In a room of 300,
    // the third slot of 100 without spacing has its centre at 100, which gives 200.
    const float fromStart = center + Along(room - slot.Size, layout.Axis) * 0.5f;
    // Slots near the end stop at the limit: with four such slots the range is -100 to 0, so the
    // wanted -200 becomes -100.
    block.SetLayoutOffset(std::clamp(-fromStart, range.Min, range.Max));
}

} // namespace Engine
