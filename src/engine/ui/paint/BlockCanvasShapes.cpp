/*
 * Draws a block's rounded rectangles with their shadow, gradient, picture and border. DrawShape
 * gathers colours and sizes into a Fill, lets ApplyImage place the picture, and sends first the
 * shadow and then the body to DrawFill. DrawFill picks the polygons: one for a small shape, a ring
 * with a cheaper middle for a large one, wedges from DrawSectors for radial fills and gradients.
 * They all end in AddPolygon, which needs a Begin that returned true before it, since Begin picks
 * the batch that takes the vertices.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/paint/BlockCanvas.h"

namespace Engine {

namespace {

using Shader = UiDrawState::Shader;

/// A shape's middle is worth a cheaper shader of its own from this many pixels on.
constexpr float MIN_INTERIOR_PIXELS = 6000.0f;
/// How far a rounded corner cuts in along the diagonal, in radii.
constexpr float CORNER_BITE = 0.3f;
// A full turn takes 30 wedges.
constexpr float SECTOR_DEGREES = 12.0f;
/// Of the two polygons between which a large circle's edge is drawn; a multiple of four.
constexpr std::size_t CIRCLE_SIDES = 16;

/// The polygon whose corners lie on that circle, with level and upright sides at its extremes.
std::array<Vector2, CIRCLE_SIDES> Circle(Vector2 center, float radius)
{
    std::array<Vector2, CIRCLE_SIDES> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float angle = 2.0f * PI * (static_cast<float>(i) + 0.5f) / CIRCLE_SIDES;
        corners[i] = center + Vector2{std::cos(angle), std::sin(angle)} * radius;
    }
    return corners;
}

/// The part of a convex polygon inside a rectangle.
std::vector<Vector2> CutTo(const Rect& rect, std::vector<Vector2> polygon)
{
    const std::array<Vector2, 4> corners = rect.Corners();
    // Each side cuts what the sides before it left. A convex polygon gains at most one corner per
    // cut, so four corners become eight at most.
    for (std::size_t side = 0; side < corners.size(); ++side) {
        const Vector2 edge = corners[(side + 1) % corners.size()] - corners[side];
        // Positive to the left of the side, so the inside is kept only if Corners goes round
        // counterclockwise.
        const auto depthOf = [&](Vector2 point) { return Dot(point - corners[side], Vector2{-edge.Y, edge.X}); };
        std::vector<Vector2> kept;
        for (std::size_t index = 0; index < polygon.size(); ++index) {
            const Vector2 from = polygon[index];
            const Vector2 to = polygon[(index + 1) % polygon.size()];
            if (depthOf(from) >= 0.0f) {
                kept.push_back(from);
            }
            if ((depthOf(from) >= 0.0f) != (depthOf(to) >= 0.0f)) {
                // Depths of 3 and -1 put the new corner at 3 / (3 + 1) = 0.75 of the way; as their
                // signs differ, the divisor is never zero.
                kept.push_back(Lerp(from, to, depthOf(from) / (depthOf(from) - depthOf(to))));
            }
        }
        polygon = std::move(kept);
    }
    return polygon;
}

} // namespace

/// A rounded rectangle with its colours worked out: a body or a shadow.
struct BlockCanvas::Fill {
    Rect Area;
    float Radius = 0.0f;
    float Softness = 0.0f; ///< The width of the edge: a pixel, or a shadow's blur.
    // Both colours are tinted and premultiplied already.
    Color From;
    Color To;
    UiGradient Gradient;
    float BorderWidth = 0.0f;
    Color BorderColor = Color::Clear();
    UiRadialFill Sector;
    const GpuTexture* Texture = nullptr;
    Rect ImageArea; ///< Where the texture's 0..1 lies.
    bool Repeats = false;

    // The border is not asked about, because Interior leaves it out.
    bool IsOpaque() const { return Texture == nullptr && From.A >= 1.0f && To.A >= 1.0f && !Sector.Enabled; }
    // The radius is at most half the shorter side, so only a square, or very nearly one, passes:
    // 60 by 40 with radius 20 fails.
    bool IsCircle() const { return std::max(Area.Size().X, Area.Size().Y) <= 2.0f * Radius + Softness * 0.1f; }
    /// What neither the edge nor the border touches.
    Rect Interior() const { return Area.Grown(-(BorderWidth + Radius * CORNER_BITE + Softness)); }

    Color ColorAt(Vector2 point) const
    {
        if (!Gradient.Enabled) {
            return From;
        }
        const Vector2 fromCenter = Area.Within(point) - Vector2{0.5f, 0.5f};
        // Dividing by the reach makes the ramp end at the corners: for direction (1, 1) the far
        // corner gives 0.5 + (0.5 + 0.5) / 2 = 1.
        const float reach = std::abs(Gradient.Direction.X) + std::abs(Gradient.Direction.Y);
        return Lerp(From, To,
                    Gradient.IsRadial ? 2.0f * fromCenter.Length()
                                      : 0.5f + Dot(fromCenter, Gradient.Direction) / reach);
    }
};

void BlockCanvas::DrawShape(const Rect& rect, Color color, const ShapeStyle& style)
{
    if (rect.IsEmpty() || !(_pixelsPerUnit > MIN_PIXELS_PER_UNIT) || (style.IsImageOnly && style.Image == nullptr)) {
        return;
    }
    Fill fill{.Area = rect, .Softness = 1.0f / _pixelsPerUnit, .Gradient = style.Gradient, .Sector = style.RadialFill};
    fill.From = fill.To = Shade(color);
    if (style.Gradient.Enabled) {
        // The tint is in both parts already, so the base's share uses the gradient's own alpha:
        // 0.25 over an opaque base under a tint of 0.5 gives 0.125 + 0.375 = 0.5.
        const Color under = style.Gradient.IsOverlay ? fill.From * (1.0f - style.Gradient.Color.A) : Color::Clear();
        fill.To = Shade(style.Gradient.Color) + under;
    }
    if (style.Border.Width > 0.0f) {
        fill.BorderWidth = style.Border.Width;
        fill.BorderColor = Shade(style.Border.Color);
    }
    // Checked first, so that the sprites of what is scrolled away are never made.
    if (style.Image != nullptr) {
        if (!ProjectRect(_entry.ToClip, rect, _screenPixels).Overlaps(_entry.Clip)) {
            return;
        }
        ApplyImage(fill, style);
    }
    // Worked out after ApplyImage, which may shrink the area; on 100 by 40 a radius of 30 becomes
    // 20.
    fill.Radius = std::clamp(style.CornerRadius, 0.0f, std::min(fill.Area.Size().X, fill.Area.Size().Y) * 0.5f);

    if (style.Shadow.Color.A > 0.0f) {
        DrawShadow(fill, style.Shadow);
    }
    if (fill.From.A > 0.0f || fill.To.A > 0.0f || fill.BorderColor.A > 0.0f) {
        DrawFill(fill, {});
    }
}

void BlockCanvas::ApplyImage(Fill& fill, const ShapeStyle& style) const
{
    const bool isLive = dynamic_cast<const LiveSprite*>(style.Image) != nullptr;
    const ImageMode mode = isLive ? ImageMode::Stretch : style.ImageMode;
    Vector2 size = mode == ImageMode::Tile ? style.TileSize : fill.Area.Size();
    if (mode == ImageMode::Fit || mode == ImageMode::Cover) {
        size = Fitted(style.Image->Aspect(), size, mode == ImageMode::Cover);
    }
    if (mode == ImageMode::Fit) {
        fill.Area = Rect::Around(fill.Area.Center(), size);
    }
    const Vector2 offset{Repeat(style.ImageOffset.X, 1.0f), Repeat(style.ImageOffset.Y, 1.0f)};
    // With Cover the picture outgrows the area: an aspect of 2 on 100 by 100 gives 200 by 100, of
    // which the area shows 0.25 to 0.75. An offset of 0.25 then moves it left by 50.
    fill.ImageArea = Rect::Around(fill.Area.Center() - Scale(offset, size), size);
    fill.Repeats = mode == ImageMode::Tile || offset != Vector2{};
    fill.Texture = &TextureOf(*style.Image, size);
}

void BlockCanvas::DrawShadow(const Fill& body, const UiShadow& shadow)
{
    // The blur never goes below the body's pixel-wide edge, as AddPolygon divides by it. A
    // negative spread can shrink the area to nothing.
    const Fill fill{.Area = Rect::Around(body.Area.Center() + shadow.Offset, body.Area.Size()).Grown(shadow.Spread),
                    .Radius = std::max(body.Radius + shadow.Spread, 0.0f),
                    .Softness = std::max(shadow.Blur, body.Softness),
                    .From = Shade(shadow.Color),
                    .To = Shade(shadow.Color),
                    .Sector = body.Sector};
    if (!fill.Area.IsEmpty()) {
        // What an opaque body covers is left out; through a translucent one the shadow must show.
        DrawFill(fill, body.IsOpaque() ? body.Interior() : Rect{});
    }
}

/// Nothing need be drawn in `hidden`.
void BlockCanvas::DrawFill(const Fill& fill, const Rect& hidden)
{
    const bool hasImage = fill.Texture != nullptr;
    // An upright box keeps hard edges, so that two which touch show no seam. A picture brings its own.
    const bool hasEdge = fill.Radius > 0.0f || fill.BorderWidth > 0.0f || fill.Softness * _pixelsPerUnit > 1.5f ||
                         (!_entry.IsUpright() && !hasImage);
    const UiDrawState edged{hasImage ? Shader::ShapedImage : Shader::Shape, fill.Texture, fill.Repeats};
    UiDrawState plain{hasImage ? Shader::Image : Shader::Plain, fill.Texture, fill.Repeats};
    // Half of the edge lies outside the outline: a blur of 8 reaches 4 beyond it.
    const Rect outer = hasEdge ? fill.Area.Grown(fill.Softness * 0.5f) : fill.Area;

    // Colours are worked out only at corners, so a radial gradient needs wedges.
    if (fill.Sector.Enabled || (fill.Gradient.Enabled && fill.Gradient.IsRadial)) {
        if (Begin(hasEdge ? edged : plain, outer)) {
            DrawSectors(fill, outer);
        }
        return;
    }

    const Rect inner = !hidden.IsEmpty() ? hidden.Intersection(outer) : (hasEdge ? fill.Interior() : outer);
    // At 2 pixels per unit a middle of 40 by 40 covers 6400 pixels and is large; 38 by 38 covers
    // 5776 and is not.
    const bool isLarge =
        !inner.IsEmpty() && inner.Size().X * inner.Size().Y * _pixelsPerUnit * _pixelsPerUnit >= MIN_INTERIOR_PIXELS;
    plain.IsOpaque = isLarge && fill.IsOpaque();
    const std::array<Vector2, 4> outside = outer.Corners();
    if (!hasEdge || !isLarge) {
        if (Begin(hasEdge ? edged : plain, outer)) {
            AddPolygon(fill, outside);
        }
        return;
    }

    // The ring joins corners of the same index, so both outlines need equal counts and the same
    // order. The middle is left out when it is hidden or when only the border has colour.
    const auto drawBand = [&](std::span<const Vector2> around, std::span<const Vector2> within, const Rect& middle) {
        if (Begin(edged, outer)) {
            for (std::size_t side = 0; side < around.size(); ++side) {
                const std::size_t next = (side + 1) % around.size();
                AddPolygon(fill, std::array{around[side], around[next], within[next], within[side]});
            }
        }
        if (hidden.IsEmpty() && (fill.From.A > 0.0f || fill.To.A > 0.0f) && Begin(plain, middle)) {
            AddPolygon(fill, within);
        }
    };
    if (fill.IsCircle() && hidden.IsEmpty()) {
        // A polygon's sides run nearer the centre than its corners, so the outer one is widened by
        // about 2 percent to hold the whole edge. The inner one lies within its circle as it is.
        const float around = (fill.Radius + fill.Softness * 0.5f) / std::cos(PI / CIRCLE_SIDES);
        const float within = fill.Radius - fill.BorderWidth - fill.Softness;
        drawBand(Circle(outer.Center(), around), Circle(outer.Center(), within), outer);
    } else {
        drawBand(outside, inner.Corners(), inner);
    }
}

/// In wedges, each cut where a radial gradient reaches its rim.
void BlockCanvas::DrawSectors(const Fill& fill, const Rect& outer)
{
    const float sweep = fill.Sector.Enabled ? std::clamp(fill.Sector.FillAngle, -360.0f, 360.0f) : 360.0f;
    // A sweep of 90 degrees gives 8 wedges of 11.25 each; a sweep of 0 gives none, so spoke never
    // divides by zero.
    const int count = CeilToInt(std::abs(sweep) / SECTOR_DEGREES);
    const Vector2 center = fill.Area.Center();
    const auto spoke = [&](int index) {
        const float degrees = fill.Sector.StartAngle + sweep * static_cast<float>(index) / static_cast<float>(count);
        // Ends on the ellipse inscribed in the area, where a radial gradient has just reached To.
        return Scale(Heading(degrees), fill.Area.Size() * 0.5f);
    };
    // Twice the spoke or more, while the area's corners lie about 1.41 spokes out, so each wedge
    // passes the corners of `outer` before CutTo trims it.
    const float beyond = outer.Size().X / fill.Area.Size().X + outer.Size().Y / fill.Area.Size().Y;
    for (int index = 0; index < count; ++index) {
        const Vector2 from = spoke(index);
        const Vector2 to = spoke(index + 1);
        AddPolygon(fill, std::array{center, center + from, center + to});
        AddPolygon(fill, CutTo(outer, {center + from, center + from * beyond, center + to * beyond, center + to}));
    }
}

void BlockCanvas::AddPolygon(const Fill& fill, std::span<const Vector2> corners)
{
    // A quadrilateral that four sides have cut has fewer.
    std::array<UiVertex, CIRCLE_SIDES> vertices;
    const std::size_t count = std::min(corners.size(), vertices.size());
    // Lengths go to the shader in edge widths: with a softness of 0.5, a box 40 wide has a half
    // width of 40.
    const Vector2 half = fill.Area.Size() * (0.5f / fill.Softness);
    for (std::size_t index = 0; index < count; ++index) {
        const Vector2 corner = corners[index];
        UiVertex& vertex = vertices[index] = VertexAt(corner, fill.ColorAt(corner));
        vertex.Uv = fill.Texture != nullptr ? fill.ImageArea.Within(corner) : Vector2{};
        vertex.Point = (corner - fill.Area.Center()) / fill.Softness;
        vertex.Shape = {half.X, half.Y, fill.Radius / fill.Softness, fill.BorderWidth / fill.Softness};
        vertex.BorderColor = Pack(fill.BorderColor);
    }
    _batcher.AddConvex({vertices.data(), count});
}

} // namespace Engine
