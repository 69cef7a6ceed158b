/*
 * Keeps the roots of the block trees, the active lists and a queue of blocks that wait for layout.
 * Once a frame, at the layout stage, Run calls Flush, which lays out the screens, then syncs the
 * lists, then works off the queue. The queue comes last so that whatever a sync adds to it is laid
 * out in the same pass.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Static.h"
#include "engine/ui/GestureSystem.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/paint/UiPainter.h"

namespace Engine {

namespace {

Static<UiSystem> theSystem;

template <class List, class Item>
void SetMembership(List& list, Item item, bool isMember)
{
    const auto found = std::find(list.begin(), list.end(), item);
    if (isMember && found == list.end()) {
        list.push_back(item);
    } else if (!isMember && found != list.end()) {
        list.erase(found);
    }
}

} // namespace

UiSystem& UiSystem::Get() { return *theSystem; }

UiSystem::UiSystem()
    : FrameSystem(FrameStage::Layout), _gestures(std::make_unique<GestureSystem>()),
      _painter(std::make_unique<UiPainter>())
{
}

// Defaulted here because the header only declares GestureSystem and UiPainter, and unique_ptr
// needs the whole types to delete them.
UiSystem::~UiSystem() = default;

std::span<ScreenSpace* const> UiSystem::Screens()
{
    if (!std::ranges::is_sorted(_screens, {}, &ScreenSpace::SortOrder)) {
        std::ranges::stable_sort(_screens, {}, &ScreenSpace::SortOrder);
    }
    return _screens;
}

void UiSystem::SetIsRoot(UiBlock& block, bool isRoot)
{
    if (block.IsAlwaysRoot()) {
        SetMembership(_screens, static_cast<ScreenSpace*>(&block), isRoot);
    } else {
        SetMembership(_worldRoots, &block, isRoot);
    }
}

void UiSystem::SetIsActive(ListView& list, bool isActive) { SetMembership(_lists, &list, isActive); }

void UiSystem::QueueLayout(UiBlock& layoutRoot)
{
    if (!layoutRoot._isQueued) {
        layoutRoot._isQueued = true;
        _queue.emplace_back(layoutRoot);
    }
}

void UiSystem::Flush()
{
    // These follow the window's size, which no one announces.
    for (const ScreenSpace* screen : _screens) {
        screen->CalculateLayout();
    }
    // By index: a new view may hold a list of its own.
    for (std::size_t index = 0; index < _lists.size(); ++index) {
        _lists[index]->Sync();
    }
    LayOutQueue();
}

void UiSystem::LayOutQueue()
{
    // The size is read anew on each turn, so a block queued by another's layout is done in this
    // pass too.
    for (std::size_t index = 0; index < _queue.size(); ++index) {
        if (UiBlock* block = _queue[index].Get()) {
            // Cleared before the layout, so that the block can be queued again while it runs.
            block->_isQueued = false;
            block->CalculateLayout();
        }
    }
    _queue.clear();
}

} // namespace Engine
