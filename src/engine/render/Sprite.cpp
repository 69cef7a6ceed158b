/*
 * Turns sprites into textures for a wanted size in pixels. A StillSprite picks a rung of its size
 * ladder and calls Rasterize only if that rung has no texture yet; SvgSprite answers with pixels
 * drawn by SDL_image. A LiveSprite keeps no finished picture, but renders its camera's view into
 * its own targets at each call.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/draw/ScenePass.h"
#include "engine/render/gpu/GpuTarget.h"

#include <SDL_image.h>

#include <algorithm>
#include <sstream>

namespace Engine {

namespace {

// The ladder of sizes, for the longer side. Its rungs are close enough for linear filtering to stay sharp between.
constexpr float SMALLEST_SIDE = 8.0f;
constexpr float LARGEST_SIDE = 2048.0f;
constexpr float RUNGS_PER_DOUBLING = 3.0f;

// The lower limit matters for thin shapes, whose shorter side could otherwise round to 0.
int ToPixels(float length) { return std::clamp(RoundToInt(length), 1, static_cast<int>(LARGEST_SIDE)); }

/// As the loader's check reads it: space around the =, either quote, and commas between the numbers.
Vector2 ViewBoxSize(const std::string& svg)
{
    constexpr std::string_view KEY = "viewBox";
    // Without an svg element the inner search gives npos, and a search from there finds nothing
    // either, so the size comes back empty.
    const std::size_t place = svg.find(KEY, svg.find("<svg"));
    const std::size_t quote = place == std::string::npos ? place : svg.find_first_of("\"'", place + KEY.size());
    if (quote == std::string::npos) {
        return {};
    }
    // The value ends at the same kind of quote that opened it. If none follows, the count is huge
    // and substr takes the rest of the text.
    std::string text = svg.substr(quote + 1, svg.find(svg[quote], quote + 1) - quote - 1);
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(text);
    Vector2 origin;
    Vector2 size;
    numbers >> origin.X >> origin.Y >> size.X >> size.Y;
    return size;
}

} // namespace

const GpuTexture& StillSprite::OnGpu(Vector2 pixels) const
{
    const float aspect = Aspect();
    const Vector2 shape = aspect >= 1.0f ? Vector2{1.0f, 1.0f / aspect} : Vector2{aspect, 1.0f};
    // The longer side at which the shape covers the request both ways. For an aspect of 2 shown at
    // 100 by 80, that is max(100 / 1, 80 / 0.5) = 160.
    const float wanted = std::max(std::abs(pixels.X) / shape.X, std::abs(pixels.Y) / shape.Y);
    const float side = std::clamp(wanted, SMALLEST_SIDE, LARGEST_SIDE);
    // Rounds up, so the texture is not smaller than needed within the limits: 160 gives log2(20) *
    // 3 = 12.97, hence rung 13, whose longer side is about 161. The 0.01 keeps a size that sits on
    // a rung from slipping to the next through float error.
    const auto rung = static_cast<std::size_t>(CeilToInt(std::log2(side / SMALLEST_SIDE) * RUNGS_PER_DOUBLING - 0.01f));

    // Only ever grows. Rungs passed over stay null until they are asked for.
    _textures.resize(std::max(_textures.size(), rung + 1));
    if (!_textures[rung]) {
        const Vector2 size = shape * (SMALLEST_SIDE * std::exp2(static_cast<float>(rung) / RUNGS_PER_DOUBLING));
        const Image image = Rasterize(ToPixels(size.X), ToPixels(size.Y));
        _textures[rung] =
            std::make_shared<GpuTexture>(image.Width, image.Height, GpuTexture::Format::Rgba, image.Pixels.data());
    }
    return *_textures[rung];
}

// _size is read from the member _text, not the moved-from parameter, so _text must stay declared
// before _size.
SvgSprite::SvgSprite(std::string text) : _text(std::move(text)), _size(ViewBoxSize(_text)) {}

Image SvgSprite::Rasterize(int width, int height) const
{
    SDL_RWops* stream = SDL_RWFromConstMem(_text.data(), static_cast<int>(_text.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        stream ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr, &SDL_FreeSurface);
    // Loading leaves the stream open, so it is closed here whether or not there is a surface.
    if (stream != nullptr) {
        SDL_RWclose(stream);
    }
    Image image(width, height);
    // The caller stores this image like any other, so a failing SVG is logged once for each rung
    // and not every frame.
    if (!surface) {
        Log::Error(Format("Cannot draw the SVG: {}", SDL_GetError()), this);
        return image;
    }
    // The surface keeps the picture's shape, so it may be a pixel off the size asked for.
    for (int row = 0; row < std::min(height, surface->h); ++row) {
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
        // SDL's rows run from the top, the image's from the bottom, so row 0 goes to row height -
        // 1.
        std::uint8_t* to = &image.Pixels[std::size_t{4} * (height - 1 - row) * width];
        for (int i = 0; i < std::min(width, surface->w) * 4; ++i) {
            // Premultiplies colour by alpha, rounding to the nearest. i | 3 is the alpha byte of
            // the same pixel: for i = 5 it is 7. A colour of 200 with alpha 128 becomes (25600 +
            // 127) / 255 = 100.
            to[i] = static_cast<std::uint8_t>(i % 4 == 3 ? from[i] : (from[i] * from[i | 3] + 127) / 255);
        }
    }
    return image;
}

LiveSprite& LiveSprite::Of(Camera& camera, std::string_view name)
{
    LiveSprite* existing = Assets::Find<LiveSprite>(name);
    LiveSprite& sprite = existing ? *existing : Assets::Add<LiveSprite>(std::string(name));
    camera.IsMain = false;
    sprite._camera = camera;
    return sprite;
}

const GpuTexture& LiveSprite::OnGpu(Vector2 pixels) const
{
    const int width = ToPixels(std::abs(pixels.X));
    const int height = ToPixels(std::abs(pixels.Y));
    const TargetScope scope;
    const GpuTarget& target = GpuTarget::Fit(_target, width, height, GpuTarget::Kind::Color);
    // Without an active camera the block shows an empty picture instead of the last one drawn.
    if (!_camera || !_camera->IsActiveAndEnabled()) {
        target.Bind();
        Gpu::Clear(Color::Clear());
        return target.Texture();
    }
    // Both sides are at least 1 after ToPixels, so the division holds even for a request of zero
    // pixels.
    ScenePass pass(_camera->View(static_cast<float>(width) / static_cast<float>(height)), SceneLighting::Current());
    pass.AddScene();
    pass.DrawAlone(GpuTarget::Fit(_samples, width, height, GpuTarget::Kind::Multisampled), target);
    return target.Texture();
}

} // namespace Engine
