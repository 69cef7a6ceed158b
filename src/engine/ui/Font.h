#pragma once

#include "engine/ui/Layout.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// A glyph as a distance field: 0.5 on its edge, 1 a spread inside, 0 a spread outside.
struct GlyphField {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Values; ///< Row by row from the bottom.
    Rect Bounds;                      ///< What the field covers, in ems from the pen.
};

/// The game's one typeface, from the fonts folder that the build puts beside the executables. Lengths are ems.
class Font {
public:
    static constexpr float LINE_HEIGHT = 1.16f;
    static constexpr float FIELD_SPREAD = 0.1875f;
    static constexpr int FIELD_PIXELS_PER_EM = 48;

    /// Throws std::runtime_error when the file is missing or damaged.
    static Font& Get();

    Font();
    ~Font();

    float CapHeight() const { return _capHeight; }
    float Advance(char32_t character);
    /// Empty for a character that draws nothing.
    GlyphField RenderField(char32_t character);

private:
    struct Face;

    std::unique_ptr<Face> _face;
    float _capHeight = 0.0f;
};

} // namespace Engine
