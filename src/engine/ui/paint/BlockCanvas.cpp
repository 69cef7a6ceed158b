#include "engine/ui/paint/BlockCanvas.h"

#include "engine/render/Sprite.h"
#include "engine/ui/ScreenSpace.h"

namespace Engine {

namespace {

/// How far a block may be scaled past the size its sprites were made for, as a power of two.
constexpr float SPRITE_SCALE_SLACK = 0.2f;

Color Premultiplied(Color color) { return color.WithAlpha(1.0f) * Clamp01(color.A); }

} // namespace

BlockCanvas::BlockCanvas(const DrawList::Entry& entry, Vector2 screenPixels, UiBatcher& batcher, GlyphAtlas& glyphs)
    : _entry(entry), _screenPixels(screenPixels), _batcher(batcher), _glyphs(glyphs)
{
    const auto& m = entry.ToClip.Values;
    if (!(m[15] > 0.0f)) {
        return;
    }
    // How fast each of the block's axes crosses the screen at its centre.
    const auto pixelsAlong = [&](int column) {
        const Vector2 slope = Vector2{m[column], m[column + 1]} - Vector2{m[12], m[13]} * (m[column + 3] / m[15]);
        return Scale(slope, screenPixels * 0.5f).Length() / m[15];
    };
    _pixelsPerUnit = std::sqrt(pixelsAlong(0) * pixelsAlong(4));
}

Vector2 BlockCanvas::Heading(float degrees) { return {std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD)}; }

Vector2 BlockCanvas::Fitted(float aspect, Vector2 box, bool covers)
{
    return (box.X > box.Y * aspect) != covers ? Vector2{box.Y * aspect, box.Y} : Vector2{box.X, box.X / aspect};
}

std::array<std::uint8_t, 4> BlockCanvas::Pack(Color color)
{
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f); };
    return {toByte(color.R), toByte(color.G), toByte(color.B), toByte(color.A)};
}

Color BlockCanvas::Shade(Color color) const { return Premultiplied(color * _entry.Tint); }

UiVertex BlockCanvas::VertexAt(Vector2 point, Color premultiplied) const
{
    const auto& m = _entry.ToClip.Values;
    UiVertex vertex{.Color = Pack(premultiplied)};
    for (std::size_t row = 0; row < vertex.Position.size(); ++row) {
        vertex.Position[row] = m[row] * point.X + m[4 + row] * point.Y + m[12 + row];
    }
    return vertex;
}

bool BlockCanvas::Begin(UiDrawState state, const Rect& area)
{
    const Rect bounds = ProjectRect(_entry.ToClip, area, _screenPixels);
    if (!bounds.Overlaps(_entry.Clip)) {
        return false;
    }
    // What needs no cutting can share a call with things under other masks.
    if (!_entry.Clip.Contains(bounds.Intersection({{}, _screenPixels}))) {
        state.Clip = _entry.Clip;
    }
    _batcher.Begin(state, bounds.Intersection(_entry.Clip));
    return true;
}

const GpuTexture& BlockCanvas::TextureOf(const Sprite& sprite, Vector2 size) const
{
    // In doublings of the screen's own scale, so that a scale tween does not have the sprite made at every size.
    const float base = ScreenSpace::PixelsPerUnit();
    const float scale = base * std::exp2(std::ceil(std::log2(_pixelsPerUnit / base) - SPRITE_SCALE_SLACK));
    return sprite.OnGpu(size * scale);
}

void BlockCanvas::DrawSprite(const Sprite& sprite, Vector2 center, Vector2 size, Color color, float degrees)
{
    if (!(_pixelsPerUnit > MIN_PIXELS_PER_UNIT && size.X > 0.0f && size.Y > 0.0f)) {
        return;
    }
    const Vector2 fitted = Fitted(sprite.Aspect(), size);
    const Vector2 right = Heading(degrees);
    std::array<UiVertex, 4> vertices;
    Rect area = Rect::Nothing();
    std::ranges::transform(Rect{{0, 0}, {1, 1}}.Corners(), vertices.begin(), [&](Vector2 uv) {
        const Vector2 upright = Scale(uv - Vector2{0.5f, 0.5f}, fitted);
        const Vector2 corner = center + right * upright.X + Vector2{-right.Y, right.X} * upright.Y;
        area.Include(corner);
        UiVertex vertex = VertexAt(corner, Shade(color));
        vertex.Uv = uv;
        return vertex;
    });
    if (Begin({UiDrawState::Shader::Image, &TextureOf(sprite, fitted)}, area)) {
        _batcher.AddConvex(vertices);
    }
}

} // namespace Engine
