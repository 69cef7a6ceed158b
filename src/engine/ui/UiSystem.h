#pragma once

#include "engine/scene/FrameSystem.h"
#include "engine/ui/UiBlock.h"

namespace Engine {

class GestureSystem;
class ListView;
class ScreenSpace;
class UiPainter;

/// Knows the root of every tree of blocks, and does the frame's pending layouts. It begins with the first block.
class UiSystem final : private FrameSystem {
public:
    static UiSystem& Get();

    UiSystem();
    ~UiSystem() override;

    /// Back to front.
    std::span<ScreenSpace* const> Screens();
    std::span<UiBlock* const> WorldRoots() const { return _worldRoots; }
    /// Does every pending layout and brings the list views up to date.
    void Flush();

    void SetIsRoot(UiBlock& block, bool isRoot);
    void QueueLayout(UiBlock& layoutRoot);
    void SetIsActive(ListView& list, bool isActive);

    /// A block's size as last laid out, for those who have flushed and visit many.
    static Vector2 SizeOf(const UiBlock& block) { return block._size; }

private:
    void Run() override { Flush(); }
    void LayOutQueue();

    std::vector<ScreenSpace*> _screens;
    std::vector<UiBlock*> _worldRoots;
    std::vector<Ref<UiBlock>> _queue;
    std::vector<Ref<ListView>> _lists;
    std::unique_ptr<GestureSystem> _gestures;
    std::unique_ptr<UiPainter> _painter;
};

} // namespace Engine
