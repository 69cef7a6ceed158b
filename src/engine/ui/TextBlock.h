#pragma once

#include "engine/ui/TextStyle.h"
#include "engine/ui/UiBlock.h"

namespace Engine {

class TextLayout;

/// A block that shows UTF-8 text in its colour, and is as large as that text until given a size.
/// It understands `<color=#RRGGBB>`, `</color>` and `<sprite=N>`.
class TextBlock : public UiBlock {
public:
    TextBlock();
    ~TextBlock() override;

    const std::string& Text() const { return _text; }
    TextBlock& SetText(std::string_view text);
    /// The text as it reads, without its tags.
    std::string PlainText() const;

    const TextStyle& Style() const { return _style; }
    TextBlock& SetStyle(const TextStyle& style);
    TextBlock& SetFontSize(float units);
    TextBlock& SetTextAlignment(Align alignment);
    TextBlock& SetWraps(bool wraps = true);

    /// The text as set in the block's present size.
    const TextLayout& Typeset() const;
    void Paint(UiCanvas& canvas) const override;

private:
    Vector2 MeasureOwnContent(float maxWidth) const override;
    void TextChanged();

    std::string _text;
    TextStyle _style;
    std::unique_ptr<TextLayout> _typeset;
    mutable Vector2 _typesetBox;
    mutable bool _isTypesetStale = true;
};

} // namespace Engine
