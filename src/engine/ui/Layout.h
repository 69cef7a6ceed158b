#pragma once

#include "engine/core/Vector.h"

#include <array>

namespace Engine {

/// A size or a position along one axis. A plain number is a fixed length in UI units.
struct Length {
    enum class Kind { Fixed, Percent, Expand, Shrink };

    float Value = 0.0f;
    Kind Type = Kind::Fixed;

    constexpr Length() = default;
    constexpr Length(float units, Kind type = Kind::Fixed) : Value(units), Type(type) {}

    /// A share of the room inside the parent's padding; 1 is all of it.
    static constexpr Length Percent(float fraction) { return {fraction, Kind::Percent}; }
    /// Sizes only: all the room the margins leave. Along an auto layout, a weighted share of what the others leave.
    static constexpr Length Expand(float weight = 1.0f) { return {weight, Kind::Expand}; }
    /// Sizes only: just enough for the children or the text.
    static constexpr Length Shrink() { return {0.0f, Kind::Shrink}; }

    constexpr bool IsPercent() const { return Type == Kind::Percent; }
    constexpr float InUnits(float room) const { return IsPercent() ? Value * room : Value; }
    constexpr bool operator==(const Length&) const = default;
};

/// Margins or padding, in UI units.
struct Insets {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;

    static constexpr Insets All(float units) { return {units, units, units, units}; }
    static constexpr Insets Symmetric(float x, float y) { return {x, x, y, y}; }

    constexpr Vector2 Total() const { return {Left + Right, Top + Bottom}; }
    /// How far the middle of what is inside lies from the middle of the whole.
    constexpr Vector2 Shift() const { return {(Left - Right) * 0.5f, (Bottom - Top) * 0.5f}; }
    constexpr bool operator==(const Insets&) const = default;
};

/// Where a block sits in its parent, or a text in its block.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The aligned point measured from the centre, in sizes: -0.5..0.5 on each axis.
constexpr Vector2 AlignedPoint(Align align)
{
    const int index = static_cast<int>(align);
    return {static_cast<float>(index % 3 - 1) * 0.5f, static_cast<float>(1 - index / 3) * 0.5f};
}

enum class Axis { None, X, Y };

constexpr Axis Across(Axis axis) { return axis == Axis::X ? Axis::Y : (axis == Axis::Y ? Axis::X : Axis::None); }
constexpr float Along(Vector2 vector, Axis axis) { return axis == Axis::X ? vector.X : vector.Y; }

/// The vector that measures `along` on `axis` and `across` on the other.
constexpr Vector2 OnAxes(Axis axis, float along, float across)
{
    return axis == Axis::X ? Vector2{along, across} : Vector2{across, along};
}

/// Where a run of children lies in the room it has. Spread puts the first and the last at the ends.
enum class Justify { Start, Center, End, Spread };

/// Lines a block's children up: left to right along X, top to bottom along Y.
struct AutoLayout {
    Engine::Axis Axis = Engine::Axis::None;
    float Spacing = 0.0f;
    Justify Alignment = Justify::Start;
    bool Reverse = false; ///< Right to left, or bottom to top.
    /// Moves every child the way the layout runs, so scrolling towards the last child makes it negative.
    float Offset = 0.0f;

    // A grid: above 1, each step along the axis is a line of up to so many children, fewer when no more fit.
    int CrossCount = 1;
    float CrossSpacing = 0.0f;
    Justify CrossAlignment = Justify::Center;

    /// +1 when the layout runs the way its axis points, else -1.
    constexpr float Direction() const { return (Axis == Engine::Axis::X) != Reverse ? 1.0f : -1.0f; }
    constexpr bool operator==(const AutoLayout&) const = default;
};

/// An axis-aligned rectangle; y points up.
struct Rect {
    Vector2 Min;
    Vector2 Max;

    static constexpr Rect Around(Vector2 center, Vector2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    static constexpr Rect Everything() { return {{-INFINITE, -INFINITE}, {INFINITE, INFINITE}}; }
    /// What to start from when including points.
    static constexpr Rect Nothing() { return {{INFINITE, INFINITE}, {-INFINITE, -INFINITE}}; }

    constexpr Vector2 Center() const { return (Min + Max) * 0.5f; }
    constexpr Vector2 Size() const { return Max - Min; }
    constexpr bool IsEmpty() const { return !(Min.X < Max.X && Min.Y < Max.Y); }
    /// 0 when empty.
    constexpr float Area() const { return IsEmpty() ? 0.0f : Size().X * Size().Y; }
    constexpr bool Contains(Vector2 p) const { return p.X >= Min.X && p.X <= Max.X && p.Y >= Min.Y && p.Y <= Max.Y; }
    constexpr bool Contains(const Rect& other) const { return Contains(other.Min) && Contains(other.Max); }
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    constexpr bool operator==(const Rect&) const = default;

    constexpr Rect Grown(float by) const { return {Min - Vector2{by, by}, Max + Vector2{by, by}}; }
    /// Anticlockwise from the lower left.
    constexpr std::array<Vector2, 4> Corners() const { return {Min, {Max.X, Min.Y}, Max, {Min.X, Max.Y}}; }
    /// Where a point lies, 0..1 on each axis.
    constexpr Vector2 Within(Vector2 p) const { return {(p.X - Min.X) / Size().X, (p.Y - Min.Y) / Size().Y}; }

    constexpr Rect Intersection(const Rect& other) const
    {
        return {{std::max(Min.X, other.Min.X), std::max(Min.Y, other.Min.Y)},
                {std::min(Max.X, other.Max.X), std::min(Max.Y, other.Max.Y)}};
    }

    constexpr void Include(Vector2 point)
    {
        Min = {std::min(Min.X, point.X), std::min(Min.Y, point.Y)};
        Max = {std::max(Max.X, point.X), std::max(Max.Y, point.Y)};
    }
};

} // namespace Engine
