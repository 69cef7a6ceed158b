#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/paint/GlyphAtlas.h"
#include "engine/ui/paint/UiBatcher.h"

#include <optional>

namespace Engine {

/// Draws every tree of blocks: those in the world among its meshes or over them, then the screens.
class UiPainter final : public Painter {
public:
    void PaintWorld(const RenderView& view) override;
    void PaintScreen(Vector2 pixels) override;
    bool HidesWorld() const override;

private:
    /// Far to near.
    void AddWorldTrees(const RenderView& view, bool onTop);
    void PaintList(Vector2 pixels);

    mutable DrawList _list;
    UiBatcher _batcher;
    GlyphAtlas _glyphs;
    std::optional<RenderView> _view; ///< This frame's, if the world was drawn.
};

} // namespace Engine
