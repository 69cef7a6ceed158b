/*
 * Loads the typeface with FreeType and turns its glyphs into distance fields. A glyph is rendered
 * at the fine size, reduced to a black and white silhouette with a margin, and sampled once per
 * field pixel for its distance to the edge. Metrics are read unscaled and divided into ems, so
 * they do not depend on the raster size. Both paths load into the face's single glyph slot, so a
 * glyph's data must be used before the next load.
 */
#include "engine/ui/Font.h"

#include "engine/core/Static.h"

#include <SDL_filesystem.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace Engine {

namespace {

constexpr const char* FONT_FILE = "fonts/Ui.otf";
/// A glyph is rasterised so many times finer than its field.
constexpr int OVERSAMPLING = 3;
constexpr int FINE_PIXELS_PER_EM = Font::FIELD_PIXELS_PER_EM * OVERSAMPLING;
// 0.1875 * 48 gives 9 field pixels, which are 27 fine ones.
constexpr int SPREAD_PIXELS = static_cast<int>(Font::FIELD_SPREAD * Font::FIELD_PIXELS_PER_EM);
constexpr int FINE_SPREAD = SPREAD_PIXELS * OVERSAMPLING;

Static<Font> theFont;

std::string FontPath()
{
    // SDL leaves freeing the path to the caller. Without a path, the file is looked up from the
    // working directory.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), &SDL_free);
    return std::string(folder ? folder.get() : "") + FONT_FILE;
}

/// A glyph in black and white with a spread of margin all round, row by row from the bottom.
class Silhouette {
public:
    Silhouette(const FT_Bitmap& bitmap, int width, int height)
        : _width(width), _height(height), _isInside(static_cast<std::size_t>(width * height))
    {
        const int rows = static_cast<int>(bitmap.rows);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
                // FreeType's rows run from the top here, the silhouette's from the bottom. Pitch
                // is the bytes from one row to the next and may exceed the width.
                const int coverage = bitmap.buffer[(rows - 1 - y) * bitmap.pitch + x];
                _isInside[(y + FINE_SPREAD) * width + x + FINE_SPREAD] = coverage >= 128;
            }
        }
        MeasureRuns();
    }

    /// Pixels to the edge, up to the spread; positive inside.
    float SignedDistance(int x, int y) const
    {
        const bool isInside = _isInside[y * _width + x];
        int nearest = FINE_SPREAD * FINE_SPREAD;
        // The starting value caps the result at the spread, so rows further off need no visit.
        for (int row = std::max(y - FINE_SPREAD, 0); row < std::min(y + FINE_SPREAD, _height); ++row) {
            const int index = row * _width + x;
            // A pixel of the other colour in this column is itself the nearest in its row, hence 0
            // across.
            const int across = _isInside[index] == isInside ? _runs[index] : 0;
            nearest = std::min(nearest, across * across + (row - y) * (row - y));
        }
        // The edge runs between two pixels, half a pixel short of the other one's centre.
        return (std::sqrt(static_cast<float>(nearest)) - 0.5f) * (isInside ? 1.0f : -1.0f);
    }

private:
    /// For every pixel, how far along its row the nearest one of the other colour is.
    void MeasureRuns()
    {
        _runs.assign(_isInside.size(), FINE_SPREAD);
        const auto extend = [this](int index, int from) {
            _runs[index] = std::min(_runs[index], _isInside[index] == _isInside[from] ? _runs[from] + 1 : 1);
        };
        // One pass each way is enough: the row 0 0 1 1 gets 27 27 1 2 from the left, then 2 1 1 2
        // from the right.
        for (int start = 0; start < _width * _height; start += _width) {
            for (int x = 1; x < _width; ++x) {
                extend(start + x, start + x - 1);
            }
            for (int x = _width - 2; x >= 0; --x) {
                extend(start + x, start + x + 1);
            }
        }
    }

    int _width;
    int _height;
    std::vector<std::uint8_t> _isInside;
    std::vector<int> _runs;
};

} // namespace

struct Font::Face {
    FT_Library Library = nullptr;
    FT_Face Handle = nullptr;
    std::unordered_map<char32_t, float> Advances;

    // Also frees the faces opened from the library, so Handle needs no call of its own.
    ~Face() { FT_Done_FreeType(Library); }

    /// In ems, as designed.
    float Metric(char32_t character, FT_Pos FT_Glyph_Metrics::*metric) const
    {
        const bool isLoaded = FT_Load_Char(Handle, character, FT_LOAD_NO_SCALE) == 0;
        return isLoaded ? static_cast<float>(Handle->glyph->metrics.*metric) / Handle->units_per_EM : 0.0f;
    }
};

Font& Font::Get() { return *theFont; }

Font::Font() : _face(std::make_unique<Face>())
{
    const std::string path = FontPath();
    if (FT_Init_FreeType(&_face->Library) != 0 || FT_New_Face(_face->Library, path.c_str(), 0, &_face->Handle) != 0) {
        throw std::runtime_error("Cannot read the font " + path);
    }
    FT_Set_Pixel_Sizes(_face->Handle, 0, FINE_PIXELS_PER_EM);
    _capHeight = _face->Metric('H', &FT_Glyph_Metrics::horiBearingY);
}

Font::~Font() = default;

float Font::Advance(char32_t character)
{
    // A character that fails to load is remembered too, with an advance of 0.
    const auto [entry, isNew] = _face->Advances.try_emplace(character);
    if (isNew) {
        entry->second = _face->Metric(character, &FT_Glyph_Metrics::horiAdvance);
    }
    return entry->second;
}

GlyphField Font::RenderField(char32_t character)
{
    if (FT_Load_Char(_face->Handle, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
        return {};
    }
    const FT_GlyphSlotRec& glyph = *_face->Handle->glyph;
    const int columns = static_cast<int>(glyph.bitmap.width);
    const int rows = static_cast<int>(glyph.bitmap.rows);
    if (columns == 0 || rows == 0) {
        return {};
    }

    GlyphField field;
    // Rounded up so that no column is cut off: 100 fine columns make 34 + 18 = 52.
    field.Width = (columns + OVERSAMPLING - 1) / OVERSAMPLING + 2 * SPREAD_PIXELS;
    field.Height = (rows + OVERSAMPLING - 1) / OVERSAMPLING + 2 * SPREAD_PIXELS;
    const Vector2 corner{static_cast<float>(glyph.bitmap_left - FINE_SPREAD),
                         static_cast<float>(glyph.bitmap_top - rows - FINE_SPREAD)};
    const Vector2 size{static_cast<float>(field.Width), static_cast<float>(field.Height)};
    // The corner is in fine pixels and the size in field pixels, hence the two divisors.
    field.Bounds = {corner / FINE_PIXELS_PER_EM, corner / FINE_PIXELS_PER_EM + size / FIELD_PIXELS_PER_EM};

    const Silhouette silhouette(glyph.bitmap, field.Width * OVERSAMPLING, field.Height * OVERSAMPLING);
    for (int y = 0; y < field.Height; ++y) {
        for (int x = 0; x < field.Width; ++x) {
            const float distance =
                silhouette.SignedDistance(x * OVERSAMPLING + OVERSAMPLING / 2, y * OVERSAMPLING + OVERSAMPLING / 2);
            // Half a fine pixel from the edge, this ends up as 130 just inside and 125 just
            // outside.
            const float value = Clamp01(0.5f + 0.5f * distance / FINE_SPREAD);
            field.Values.push_back(static_cast<std::uint8_t>(value * 255.0f + 0.5f));
        }
    }
    return field;
}

} // namespace Engine
