#pragma once

#include "engine/render/RenderView.h"
#include "engine/ui/UiBlock.h"

namespace Engine {

/// How a tree of blocks gets from its transforms to the screen.
struct UiProjection {
    Matrix WorldToClip;
    Vector2 Pixels; ///< The screen's size.

    static UiProjection OfScreens();
    static UiProjection OfWorldRoot(const UiBlock& root, const RenderView& view);

    /// The pixels round a block whose own units reach clip space by `toClip`; empty when it is behind the camera.
    Rect RectOf(const Matrix& toClip, Vector2 size) const;
};

/// The active blocks of some trees, back to front, each with what the blocks above it do to it. What is drawn and what
/// the queries call visible both come from here.
class DrawList {
public:
    struct Entry {
        UiBlock* Block;
        Matrix ToClip;
        Rect Bounds; ///< Pixels, before clipping.
        Rect Clip;   ///< Pixels.
        Color Tint;
    };

    void Clear() { _entries.clear(); }
    /// Every screen, from the topmost block that hides all behind it. Tells whether there is such a block.
    bool AddScreens();
    void AddTree(UiBlock& root, const UiProjection& projection);
    std::span<const Entry> Entries() const { return _entries; }

private:
    void Add(UiBlock& block, const UiProjection& projection, Rect clip, Color tint);

    std::vector<Entry> _entries;
};

/// The pixels that the screens take up: all of them, but for a wide window's side bars.
Rect ScreenContentRect();

} // namespace Engine
