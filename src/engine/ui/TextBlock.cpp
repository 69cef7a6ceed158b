/*
 * Shows a string through one TextLayout that serves both measuring and painting. Setters that
 * change the text or style mark it stale and may invalidate the block's layout. MeasureOwnContent
 * then gives the size the text wants, and Typeset sets the text into the box that the block really
 * got.
 */
#include "engine/ui/TextBlock.h"

#include "engine/ui/TextLayout.h"
#include "engine/ui/UiCanvas.h"

namespace Engine {

TextBlock::TextBlock() : _typeset(std::make_unique<TextLayout>()) { SetSize(Length::Shrink(), Length::Shrink()); }

TextBlock::~TextBlock() = default;

TextBlock& TextBlock::SetText(std::string_view text)
{
    if (text != _text) {
        _text = text;
        TextChanged();
    }
    return *this;
}

std::string TextBlock::PlainText() const { return TextLayout::StripTags(_text); }

TextBlock& TextBlock::SetStyle(const TextStyle& style)
{
    if (style != _style) {
        _style = style;
        TextChanged();
    }
    return *this;
}

TextBlock& TextBlock::SetFontSize(float units)
{
    TextStyle style = _style;
    style.FontSize = units;
    return SetStyle(style);
}

TextBlock& TextBlock::SetTextAlignment(Align alignment)
{
    TextStyle style = _style;
    style.Alignment = alignment;
    return SetStyle(style);
}

TextBlock& TextBlock::SetWraps(bool wraps)
{
    TextStyle style = _style;
    style.Wraps = wraps;
    return SetStyle(style);
}

void TextBlock::TextChanged()
{
    _isTypesetStale = true;
    // With both sides fixed the text cannot change the block's size, so no new layout is needed.
    if (Width().Type != Length::Kind::Fixed || Height().Type != Length::Kind::Fixed) {
        InvalidateLayout();
    }
}

Vector2 TextBlock::MeasureOwnContent(float maxWidth) const
{
    _typeset->Set(_text, _style, {maxWidth, INFINITE});
    // Measuring leaves the lines set for an endless height, so Typeset must set them again for the
    // real box.
    _isTypesetStale = true;
    return _typeset->Size();
}

const TextLayout& TextBlock::Typeset() const
{
    const Vector2 box = CalculatedSize() - Padding().Total();
    if (_isTypesetStale || box != _typesetBox) {
        _typeset->Set(_text, _style, box);
        _typesetBox = box;
        _isTypesetStale = false;
    }
    return *_typeset;
}

void TextBlock::Paint(UiCanvas& canvas) const
{
    if (!_text.empty()) {
        canvas.DrawText(Typeset(), Padding().Shift(), Color);
    }
}

} // namespace Engine
