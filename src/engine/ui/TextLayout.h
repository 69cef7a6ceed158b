#pragma once

#include "engine/ui/TextStyle.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// A text with its tags read, broken into lines and placed about the centre of a box. Needs no GL.
class TextLayout {
public:
    /// An inline sprite's edge, in ems.
    static constexpr float SPRITE_SIZE = 1.05f;

    /// One character or inline sprite.
    struct Symbol {
        char32_t Character = 0;
        int SpriteIndex = -1;
        std::optional<Color> TagColor;
        Vector2 Pen; ///< The left end of its baseline.
    };

    TextLayout() = default;
    /// A text that no box confines, aligned about the origin.
    TextLayout(std::string_view text, const TextStyle& style);

    static std::string StripTags(std::string_view text);

    /// An axis of `box` that is INFINITE confines nothing.
    void Set(std::string_view text, const TextStyle& style, Vector2 box);

    const std::vector<Symbol>& Symbols() const { return _symbols; }
    const TextStyle& Style() const { return _style; }
    /// After shrinking to fit.
    float FontSize() const { return _fontSize; }
    Vector2 Size() const { return _size; }
    int LineCount() const { return static_cast<int>(_lines.size()); }

private:
    struct Line {
        std::size_t Begin = 0;
        std::size_t End = 0;
        float Width = 0.0f; ///< Ems.
    };

    void BreakLines(float maxWidth);
    void Place(Vector2 box);

    TextStyle _style;
    std::vector<Symbol> _symbols;
    std::vector<float> _advances; ///< Ems, one a symbol.
    std::vector<Line> _lines;
    float _fontSize = 0.0f;
    Vector2 _size;
};

} // namespace Engine
