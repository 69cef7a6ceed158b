#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Layout.h"

namespace Engine {

class Sprite;

/// How a text is set and outlined.
struct TextStyle {
    float FontSize = 48.0f; ///< UI units an em.
    /// A text too large for its block shrinks until it fits, but not below this. 0 never shrinks.
    float MinFontSize = 0.0f;
    Align Alignment = Align::Center;
    bool Wraps = false;        ///< Breaks lines at spaces to stay inside the block's width.
    float LineSpacing = 1.0f;  ///< Times the font's own.
    float OutlineWidth = 0.0f; ///< In ems, up to 0.16.
    float OutlineDrop = 0.0f;  ///< Ems by which the outline reaches further down, like a shadow.
    Color OutlineColor = Color::Black();

    bool operator==(const TextStyle&) const = default;
};

/// The pictures that `<sprite=N>` stands for, in every text.
namespace InlineSprites {

void Set(int index, const Sprite* sprite);
/// Null when there is none.
const Sprite* Get(int index);

} // namespace InlineSprites

} // namespace Engine
