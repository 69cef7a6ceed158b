#pragma once

#include "engine/ui/TextBlock.h"

/// What a player can see and touch at this moment. All of it works without GL; places are screen pixels.
namespace Engine::UiQueries {

/// The box round the block as it is drawn, before any clipping; empty for a world block that no camera sees.
Rect ScreenRect(const UiBlock& block);
/// The part of ScreenRect that is on the screen and not clipped away; empty when the block is inactive or a mask has
/// faded it out.
Rect VisibleRect(const UiBlock& block);
/// What a touch there meets.
struct Touch {
    Ref<UiBlock> Block;  ///< The topmost block that takes it, as HitTest says.
    bool IsKept = false; ///< A panel that is opening there, or has just closed there, keeps it from acting at all.
};
Touch TouchAt(Vector2 pixels);
/// The topmost block that takes a touch there: one with an enabled recogniser or scroller, or that blocks touches, or
/// a panel that is still opening. None where a panel has just closed.
Ref<UiBlock> HitTest(Vector2 pixels);
/// The texts that are not empty, transparent, clipped away or behind an opaque full-screen block; back to front.
std::vector<Ref<TextBlock>> VisibleTexts();
/// The blocks with a recogniser that a tap in the middle of their visible part reaches; back to front.
std::vector<Ref<UiBlock>> TappableBlocks();

} // namespace Engine::UiQueries
