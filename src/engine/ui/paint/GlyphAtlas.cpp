/*
 * Renders each character's distance field once and packs it into one texture, in shelves filled
 * from left to right. Find looks in the map first and calls Add only for a new character; Add
 * moves the cursor from which the next glyph starts.
 */
#include "engine/ui/paint/GlyphAtlas.h"

#include "engine/core/Log.h"
#include "engine/render/gpu/GpuTexture.h"
#include "engine/ui/Font.h"

namespace Engine {

namespace {

/// Room for some 400 glyphs.
constexpr int SIZE = 1024;

Vector2 UvOf(int x, int y) { return Vector2{static_cast<float>(x), static_cast<float>(y)} / SIZE; }

} // namespace

GlyphAtlas::GlyphAtlas() = default;

GlyphAtlas::~GlyphAtlas() = default;

const GpuTexture& GlyphAtlas::Texture()
{
    if (!_texture) {
        const std::vector<std::uint8_t> blank(SIZE * SIZE);
        _texture = std::make_unique<GpuTexture>(SIZE, SIZE, GpuTexture::Format::Red, blank.data());
    }
    return *_texture;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t character)
{
    const auto found = _glyphs.find(character);
    // Empty results are stored too, so a blank or a glyph without room is not tried again.
    return found != _glyphs.end() ? found->second : _glyphs.emplace(character, Add(character)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t character)
{
    const GlyphField field = character > U' ' ? Font::Get().RenderField(character) : GlyphField{};
    if (field.Values.empty()) {
        return {};
    }
    // The new shelf starts where the tallest glyph so far ends: at x = 1000 a field 40 wide moves
    // there.
    if (_x + field.Width > SIZE) {
        _x = 0;
        _shelfBottom = _shelfTop;
    }
    if (_shelfBottom + field.Height > SIZE) {
        Log::Warning("The glyph atlas is full");
        return {};
    }
    // Makes the texture if nothing has asked for it yet; the update needs it.
    Texture();
    _texture->Update(_x, _shelfBottom, field.Width, field.Height, field.Values.data());
    const Glyph glyph{field.Bounds, {UvOf(_x, _shelfBottom), UvOf(_x + field.Width, _shelfBottom + field.Height)}};
    _x += field.Width;
    _shelfTop = std::max(_shelfTop, _shelfBottom + field.Height);
    return glyph;
}

} // namespace Engine
