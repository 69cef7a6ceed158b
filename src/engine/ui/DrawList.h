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

        bool IsUpright() const { return ToClip.Values[1] == 0.0f && ToClip.Values[4] == 0.0f; }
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

/// The pixels round an area whose units reach clip space by `toClip`; empty when it is behind the camera.
Rect ProjectRect(const Matrix& toClip, const Rect& area, Vector2 screenPixels);
/// The pixels that the screens take up: all of them, unless the host's screen is wider than 3:4.
Rect ScreenContentRect();

} // namespace Engine
