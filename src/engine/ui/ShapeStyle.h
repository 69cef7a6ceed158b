#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace Engine {

class Sprite;

/// Blends the body's colour into a second one.
struct UiGradient {
    bool Enabled = false;
    Engine::Color Color = Engine::Color::Black();
    Vector2 Direction{0, -1}; ///< Towards the side that has this colour.
    bool IsRadial = false;    ///< The body's colour in the middle, this one at the rim.
    /// The colour is laid over the body by its alpha. Off, it takes the body's place: a clear one fades it out.
    bool IsOverlay = true;
};

/// A line just inside the edge.
struct UiBorder {
    float Width = 0.0f;
    Engine::Color Color = Engine::Color::Black();
};

/// A copy of the shape behind it. With no blur it is a button's lower lip.
struct UiShadow {
    Engine::Color Color = Engine::Color::Clear();
    Vector2 Offset;
    float Blur = 0.0f;   ///< The width of the soft edge.
    float Spread = 0.0f; ///< How much larger than the shape it is on every side.
};

/// Draws only a sector.
struct UiRadialFill {
    bool Enabled = false;
    float FillAngle = 360.0f; ///< Degrees from the start; negative is clockwise.
    float StartAngle = 90.0f; ///< Degrees anticlockwise from the right.
};

enum class ImageMode {
    Fit,     ///< All of the image, undistorted.
    Cover,   ///< All of the block, undistorted.
    Stretch, ///< All of both.
    Tile,    ///< Repeated at TileSize.
};

/// The looks of a rounded rectangle, its colour aside. Lengths are UI units.
struct ShapeStyle {
    float CornerRadius = 0.0f; ///< Held to half the shorter side, so INFINITE makes a pill or a disc.
    UiGradient Gradient;
    UiBorder Border;
    UiShadow Shadow;
    UiRadialFill RadialFill;

    const Sprite* Image = nullptr; ///< Drawn in place of the plain body.
    Engine::ImageMode ImageMode = Engine::ImageMode::Fit;
    Vector2 TileSize{256, 256};
    Vector2 ImageOffset;      ///< In tiles; changing it makes a pattern drift.
    bool IsImageOnly = false; ///< Without an image nothing is drawn, rather than a plain body. SetImage turns it on.

    /// Makes this a picture: it shows `image`, or nothing when that is null.
    void SetImage(const Sprite* image)
    {
        Image = image;
        IsImageOnly = true;
    }
};

} // namespace Engine
