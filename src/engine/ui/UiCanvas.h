#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/ShapeStyle.h"

namespace Engine {

class TextLayout;

/// What a block paints on. Places are in the block's own units, from its centre; the clip masks above it apply.
class UiCanvas {
public:
    virtual void DrawShape(const Rect& rect, Color color, const ShapeStyle& style) = 0;
    /// The whole sprite, fitted into `size` and turned anticlockwise by `degrees`.
    virtual void DrawSprite(const Sprite& sprite, Vector2 center, Vector2 size, Color color = {},
                            float degrees = 0) = 0;
    virtual void DrawText(const TextLayout& text, Vector2 center, Color color, float scale = 1.0f) = 0;

protected:
    ~UiCanvas() = default;
};

} // namespace Engine
