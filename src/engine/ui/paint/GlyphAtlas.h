#pragma once

#include "engine/ui/Layout.h"

#include <memory>
#include <unordered_map>

namespace Engine {

class GpuTexture;

/// The distance fields of the glyphs drawn so far, in one texture that serves every size.
class GlyphAtlas {
public:
    /// Empty bounds mean there is nothing to draw.
    struct Glyph {
        Rect Bounds; ///< Ems from the pen.
        Rect Uv;
    };

    GlyphAtlas();
    ~GlyphAtlas();

    const GpuTexture& Texture();
    const Glyph& Find(char32_t character);

private:
    Glyph Add(char32_t character);

    std::unique_ptr<GpuTexture> _texture;
    std::unordered_map<char32_t, Glyph> _glyphs;
    int _x = 0;
    int _shelfBottom = 0;
    int _shelfTop = 0;
};

} // namespace Engine
