/*
 * Paints a laid-out text as distance-field quads from the glyph atlas. DrawText works from back to
 * front: the drop, the outline, the letters and last the sprites set into the text. Each layer but
 * the sprites is a GlyphPass for DrawGlyphs, which goes over the symbols twice, first to find the
 * area that Begin needs and then to add the quads.
 */
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/paint/BlockCanvas.h"
#include "engine/ui/paint/GlyphAtlas.h"

namespace Engine {

/// One layer of a text: its letters, their outline or their drop.
struct BlockCanvas::GlyphPass {
    Vector2 Origin;
    float Scale = 1.0f;
    float Outline = 0.0f; ///< Ems.
    Engine::Color Color;
    bool TakesTagColors = false;
};

void BlockCanvas::DrawText(const TextLayout& text, Vector2 center, Color color, float scale)
{
    const TextStyle& style = text.Style();
    const float em = text.FontSize() * scale;
    if (!(_pixelsPerUnit * em > MIN_PIXELS_PER_UNIT) || color.A <= 0.0f) {
        return;
    }
    // The outline lies under the letters too, so it fades faster than they do or they would darken.
    const float opacity = color.A * color.A * _entry.Tint.A;
    // Shade applies the tint's alpha once more, so the tint too counts by its square. At a text
    // alpha of 0.5 the outline keeps a quarter of its own.
    const Color outline = style.OutlineColor.WithAlpha(style.OutlineColor.A * opacity);
    if (style.OutlineDrop > 0.0f) {
        DrawGlyphs(text, {center - Vector2{0.0f, style.OutlineDrop * em}, scale, style.OutlineWidth, outline});
    }
    if (style.OutlineWidth > 0.0f) {
        DrawGlyphs(text, {center, scale, style.OutlineWidth, outline});
    }
    DrawGlyphs(text, {center, scale, 0.0f, color, true});

    for (const TextLayout::Symbol& symbol : text.Symbols()) {
        if (const Sprite* sprite = symbol.SpriteIndex >= 0 ? InlineSprites::Get(symbol.SpriteIndex) : nullptr) {
            // From the pen, half the sprite's width to the right and half the height of a capital
            // up, so the sprite is centred on the capitals beside it.
            const Vector2 middle = Vector2{TextLayout::SPRITE_SIZE, Font::Get().CapHeight()} * (0.5f * em);
            const Vector2 size = Vector2{1, 1} * (TextLayout::SPRITE_SIZE * em);
            DrawSprite(*sprite, center + symbol.Pen * scale + middle, size, Color::White().WithAlpha(color.A), 0.0f);
        }
    }
}

void BlockCanvas::DrawGlyphs(const TextLayout& text, const GlyphPass& pass)
{
    const float em = text.FontSize() * pass.Scale;
    const float halfPixel = 0.5f / (em * _pixelsPerUnit);
    // The field ends a spread from the glyph, and the soft edge must end before it.
    const float outline = std::max(std::min(pass.Outline, Font::FIELD_SPREAD - halfPixel), 0.0f);
    // What lies past the outline and its soft edge is trimmed from each quad.
    const float unusedMargin = std::max(Font::FIELD_SPREAD - outline - halfPixel, 0.0f);
    // The field is 0.5 on the glyph's edge and 0 a spread away, so an outline of half a spread
    // ends at 0.25. The second number scales the field so that it changes by 1 across a pixel.
    const std::array shape{0.5f - 0.5f * outline / Font::FIELD_SPREAD, Font::FIELD_SPREAD / halfPixel, 0.0f, 0.0f};

    const auto place = [&](const TextLayout::Symbol& symbol, Vector2 ems) {
        return pass.Origin + symbol.Pen * pass.Scale + ems * em;
    };
    Rect area = Rect::Nothing();
    for (const TextLayout::Symbol& symbol : text.Symbols()) {
        const Rect bounds = _glyphs.Find(symbol.Character).Bounds.Grown(-unusedMargin);
        if (!bounds.IsEmpty()) {
            area.Include(place(symbol, bounds.Min));
            area.Include(place(symbol, bounds.Max));
        }
    }
    if (area.IsEmpty() || !Begin({UiDrawState::Shader::Text, &_glyphs.Texture()}, area)) {
        return;
    }

    for (const TextLayout::Symbol& symbol : text.Symbols()) {
        const GlyphAtlas::Glyph& glyph = _glyphs.Find(symbol.Character);
        if (glyph.Bounds.IsEmpty()) {
            continue;
        }
        const bool isTagged = pass.TakesTagColors && symbol.TagColor;
        // A tag replaces the text's colour but still fades with its alpha.
        const Color color = Shade(isTagged ? *symbol.TagColor * Color::White().WithAlpha(pass.Color.A) : pass.Color);
        std::array<UiVertex, 4> vertices;
        std::ranges::transform(glyph.Bounds.Grown(-unusedMargin).Corners(), vertices.begin(), [&](Vector2 corner) {
            UiVertex vertex = VertexAt(place(symbol, corner), color);
            // Measured in the full bounds, so that a trimmed quad shows part of the field, not all
            // of it squeezed.
            vertex.Uv = glyph.Uv.Min + Scale(glyph.Bounds.Within(corner), glyph.Uv.Size());
            vertex.Shape = shape;
            return vertex;
        });
        _batcher.AddConvex(vertices);
    }
}

} // namespace Engine
