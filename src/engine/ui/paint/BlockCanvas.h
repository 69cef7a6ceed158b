#pragma once

#include "engine/ui/DrawList.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/paint/UiBatcher.h"

namespace Engine {

class GlyphAtlas;

/// Turns what one block paints into polygons for the batcher.
class BlockCanvas final : public UiCanvas {
public:
    BlockCanvas(const DrawList::Entry& entry, Vector2 screenPixels, UiBatcher& batcher, GlyphAtlas& glyphs);

    void DrawShape(const Rect& rect, Color color, const ShapeStyle& style) override;
    void DrawSprite(const Sprite& sprite, Vector2 center, Vector2 size, Color color, float degrees) override;
    void DrawText(const TextLayout& text, Vector2 center, Color color, float scale) override;

private:
    struct Fill;
    struct GlyphPass;

    /// Less than this and a block is too small to see.
    static constexpr float MIN_PIXELS_PER_UNIT = 1e-4f;

    static Vector2 Heading(float degrees);
    /// The size of that shape that just fits into `box`, or just covers it.
    static Vector2 Fitted(float aspect, Vector2 box, bool covers = false);
    static std::array<std::uint8_t, 4> Pack(Color color);

    void DrawShadow(const Fill& body, const UiShadow& shadow);
    void ApplyImage(Fill& fill, const ShapeStyle& style) const;
    void DrawFill(const Fill& fill, const Rect& hidden);
    void DrawSectors(const Fill& fill, const Rect& outer);
    void AddPolygon(const Fill& fill, std::span<const Vector2> corners);
    void DrawGlyphs(const TextLayout& text, const GlyphPass& pass);

    /// Opens a batch for what lies in `area`; false when none of that shows.
    bool Begin(UiDrawState state, const Rect& area);
    UiVertex VertexAt(Vector2 point, Color premultiplied) const;
    /// Tinted and premultiplied.
    Color Shade(Color color) const;
    const GpuTexture& TextureOf(const Sprite& sprite, Vector2 size) const;

    const DrawList::Entry& _entry;
    Vector2 _screenPixels;
    UiBatcher& _batcher;
    GlyphAtlas& _glyphs;
    float _pixelsPerUnit = 0.0f;
};

} // namespace Engine
