/*
 * Turns tagged UTF-8 text into symbols with pen positions. Set runs the steps in order:
 * ReadSymbols parses the text, the advances are taken for a font size of 1, BreakLines splits and
 * measures, and Place puts the pens around the middle of the box. Only the breaking is repeated
 * when the text must shrink, since the advances scale with the font size.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

#include <charconv>

namespace Engine {

namespace {

constexpr float SHRINK_STEP = 0.96f;
/// UI units; keeps a block that was sized by its text from breaking it anew over a rounding error.
constexpr float FIT_TOLERANCE = 0.05f;
// An outline fills the gaps between letters and words, so they widen by these shares of it.
constexpr float LETTER_TRACKING = 0.15f;
constexpr float SPACE_TRACKING = 0.7f;
constexpr char32_t REPLACEMENT = U'?';

/// What a tag asks for.
struct Tag {
    std::size_t Length = 0; ///< 0 when the text does not begin with a tag.
    std::optional<Color> OpensColor;
    int SpriteIndex = -1;
};

// Needs a non-empty text. Whatever it cannot read as a tag gets length 0 and so is shown as it
// stands. The closing bracket is left out of the compared part but counted in the length.
Tag ReadTag(std::string_view text)
{
    constexpr std::string_view COLOR = "<color=";
    constexpr std::string_view SPRITE = "<sprite=";
    const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) {
        return {};
    }
    const std::string_view tag = text.substr(0, end);
    if (tag == "</color") {
        return {end + 1};
    }
    if (tag.starts_with(COLOR)) {
        const std::optional<Color> color = Color::Parse(tag.substr(COLOR.size()));
        return color ? Tag{end + 1, color} : Tag{};
    }
    int index = -1;
    const char* last = tag.data() + tag.size();
    // The number must fill the rest of the tag. A value of 3x stops early, and an empty or too
    // large one leaves index at -1, so none of them makes a tag.
    if (tag.starts_with(SPRITE) && std::from_chars(tag.data() + SPRITE.size(), last, index).ptr == last && index >= 0) {
        return {end + 1, std::nullopt, index};
    }
    return {};
}

/// Takes one UTF-8 character off the front.
char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0xC0) {
        return lead < 0x80 ? lead : REPLACEMENT;
    }
    const int following = lead < 0xE0 ? 1 : (lead < 0xF0 ? 2 : 3);
    // The mask keeps the lead byte's payload of 5, 4 or 3 bits. For the bytes E2 82 AC it keeps 2,
    // which the loop turns into 0x82 and then 0x20AC.
    char32_t character = lead & (0x3FU >> following);
    for (int count = 0; count < following; ++count) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return REPLACEMENT;
        }
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

void ReadSymbols(std::string_view text, std::vector<TextLayout::Symbol>& symbols)
{
    // A stack, so that a closing tag returns to the colour around it; one too many is ignored.
    std::vector<Color> colors;
    while (!text.empty()) {
        const Tag tag = ReadTag(text);
        text.remove_prefix(tag.Length);
        if (tag.Length == 0) {
            const auto color = colors.empty() ? std::nullopt : std::optional(colors.back());
            symbols.push_back({.Character = TakeCharacter(text), .TagColor = color});
        } else if (tag.SpriteIndex >= 0) {
            symbols.push_back({.SpriteIndex = tag.SpriteIndex});
        } else if (tag.OpensColor) {
            colors.push_back(*tag.OpensColor);
        } else if (!colors.empty()) {
            colors.pop_back();
        }
    }
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) { Set(text, style, {INFINITE, INFINITE}); }

std::string TextLayout::StripTags(std::string_view text)
{
    std::string plain;
    while (!text.empty()) {
        const std::size_t tagLength = ReadTag(text).Length;
        if (tagLength == 0) {
            plain += text.front();
        }
        text.remove_prefix(std::max<std::size_t>(tagLength, 1));
    }
    return plain;
}

void TextLayout::Set(std::string_view text, const TextStyle& style, Vector2 box)
{
    _style = style;
    _symbols.clear();
    _advances.clear();
    ReadSymbols(text, _symbols);
    for (const Symbol& symbol : _symbols) {
        const float tracking = style.OutlineWidth * (symbol.Character == U' ' ? SPACE_TRACKING : LETTER_TRACKING);
        _advances.push_back((symbol.SpriteIndex >= 0 ? SPRITE_SIZE : Font::Get().Advance(symbol.Character)) + tracking);
    }

    const Vector2 room = box + Vector2{FIT_TOLERANCE, FIT_TOLERANCE};
    // Without a minimum size this is infinite, which ends the loop after its first pass. From 50
    // with a minimum of 47 the sizes tried are 50, 48 and 47, and the last is kept even if the
    // text still does not fit.
    const float smallest = style.MinFontSize > 0.0f ? style.MinFontSize : INFINITE;
    for (_fontSize = style.FontSize;; _fontSize = std::max(_fontSize * SHRINK_STEP, smallest)) {
        BreakLines(style.Wraps ? room.X / _fontSize : INFINITE);
        if ((_size.X <= room.X && _size.Y <= room.Y) || !(_fontSize > smallest)) {
            break;
        }
    }
    // An endless side counts as 0, as pens need finite positions.
    Place({std::isfinite(box.X) ? box.X : 0.0f, std::isfinite(box.Y) ? box.Y : 0.0f});
}

void TextLayout::BreakLines(float maxWidth)
{
    _lines.clear();
    Line line;
    std::optional<Line> toLastSpace;
    for (std::size_t index = 0; index < _symbols.size(); ++index) {
        const char32_t character = _symbols[index].Character;
        if (character == U' ') {
            toLastSpace = line;
        }
        // A word with no space before it on its line is not broken and sticks out.
        const bool overflows = character != U' ' && character != U'\n' && line.Width + _advances[index] > maxWidth;
        if (character == U'\n' || (overflows && toLastSpace)) {
            _lines.push_back(overflows ? *toLastSpace : line);
            // End is the index of the space or newline itself, which is skipped. With advances of
            // 1 and a width of 4, "ab cd" overflows at the d, goes back to index 2 and starts the
            // next line at 3.
            index = _lines.back().End;
            line = {index + 1, index + 1};
            toLastSpace.reset();
            continue;
        }
        line.End = index + 1;
        line.Width += _advances[index];
    }
    // Pushed even when empty, so that empty text has one line and the maximum below exists.
    _lines.push_back(line);

    const float widest = std::ranges::max(_lines, {}, &Line::Width).Width;
    const float height = Font::LINE_HEIGHT * (1.0f + _style.LineSpacing * static_cast<float>(_lines.size() - 1));
    _size = Vector2{widest, height} * _fontSize;
}

void TextLayout::Place(Vector2 box)
{
    if (_symbols.empty()) {
        return;
    }
    const Vector2 aligned = AlignedPoint(_style.Alignment);
    const float top = aligned.Y * (box.Y - _size.Y) + _size.Y * 0.5f;
    // Capitals and digits stand in the middle of their line.
    float baseline = top - (Font::LINE_HEIGHT + Font::Get().CapHeight()) * 0.5f * _fontSize;
    for (const Line& line : _lines) {
        const float width = line.Width * _fontSize;
        // Each line is aligned by its own width, while the lines together were aligned by their
        // height above.
        float x = aligned.X * (box.X - width) - width * 0.5f;
        for (std::size_t index = line.Begin; index < line.End; ++index) {
            _symbols[index].Pen = {x, baseline};
            x += _advances[index] * _fontSize;
        }
        baseline -= Font::LINE_HEIGHT * _style.LineSpacing * _fontSize;
    }
}

} // namespace Engine
