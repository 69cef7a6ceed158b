/*
 * Stores pictures as four bytes a pixel, red, green, blue and alpha, from the bottom row up, with
 * colours already multiplied by alpha. Paint blends one such picture onto another, and SavePng
 * converts a copy to the layout of a PNG.
 */
#include "engine/render/Image.h"

#include "engine/core/Format.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Engine {

Image::Image(int width, int height) : Width(width), Height(height), Pixels(std::size_t{4} * width * height) {}

Color Image::At(int x, int y) const
{
    const std::uint8_t* pixel = &Pixels.at(std::size_t{4} * (y * Width + x));
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

// The other image must lie wholly inside this one, as nothing is cropped.
void Image::Paint(const Image& other, int x, int y)
{
    for (int row = 0; row < other.Height; ++row) {
        const std::uint8_t* over = &other.Pixels[std::size_t{4} * row * other.Width];
        std::uint8_t* under = &Pixels.at(std::size_t{4} * ((y + row) * Width + x));
        for (int i = 0; i < other.Width * 4; ++i) {
            // Setting the two lowest bits leads from any byte of a pixel to its alpha: 4 to 7 all
            // give 7. At alpha 128, 100 over 200 becomes 100 + 99 = 199.
            const int alpha = over[i | 3];
            under[i] = static_cast<std::uint8_t>(std::min(over[i] + under[i] * (255 - alpha) / 255, 255));
        }
    }
}

void Image::SavePng(const std::string& path) const
{
    // A PNG runs from the top and has straight alpha.
    std::vector<std::uint8_t> straight(Pixels.size());
    const int pitch = Width * 4;
    for (int row = 0; row < Height; ++row) {
        const std::uint8_t* from = Pixels.data() + (Height - 1 - row) * pitch;
        for (int i = 0; i < pitch; ++i) {
            const int alpha = from[i | 3];
            // Dividing by alpha undoes the multiplication, so 64 at alpha 128 becomes 127. Alpha
            // itself is copied, and a fully transparent pixel skips the division by zero.
            const int value = i % 4 == 3 || alpha == 0 ? from[i] : std::min(from[i] * 255 / alpha, 255);
            straight[row * pitch + i] = static_cast<std::uint8_t>(value);
        }
    }
    // The surface borrows the bytes of `straight` without copying them, so the vector must outlive
    // it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), Width, Height, 32, pitch, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(Format("Cannot write {}: {}", path, SDL_GetError()));
    }
}

} // namespace Engine
