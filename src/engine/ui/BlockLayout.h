#pragma once

#include "engine/ui/Scroller.h"
#include "engine/ui/UiBlock.h"

namespace Engine {

/// One place in an auto layout: a child's, or that of a list item, which may have no view at present.
struct LayoutSlot {
    Ref<UiBlock> Block;
    Ref<UiBlock> StandIn; ///< Gives the size while there is no block.
    Vector2 Size;         ///< With the margins.
    Vector2 Center;       ///< In the parent, at layout offset 0.

    UiBlock* Sizer() const { return Block ? Block.Get() : StandIn.Get(); }
};

/// Works out the sizes and places of blocks. It visits only what changed or was given another size.
class BlockLayout {
public:
    /// Brings the block, and with it its whole tree, up to date.
    static void Update(UiBlock& block);
    static Scroller::Range OffsetRange(UiBlock& block);
    /// Sets the layout offset that puts that slot at the start, as far as the range allows.
    static void ScrollTo(UiBlock& block, int index);

private:
    /// An axis of `given` that is UNKNOWN shrinks to the content.
    static void Arrange(UiBlock& block, Vector2 given);
    static void PlaceFree(UiBlock& child, const UiBlock& parent);
    /// Sizes the children for that room and returns what they take up. With `places` it also moves them.
    static Vector2 ArrangeChildren(UiBlock& block, Vector2 room, bool places);
    static std::vector<LayoutSlot>& GatherSlots(UiBlock& block, std::vector<LayoutSlot>& storage);
    static void SizeSlots(const UiBlock& block, std::span<LayoutSlot> slots, Vector2 room);
};

} // namespace Engine
