/*
 * Rasterizes another sprite and turns each pixel grey, with one shared grey sprite for each
 * source, kept in Assets under a name made from the source's.
 */
#include "engine/render/GreySprite.h"

namespace Engine {

GreySprite& GreySprite::Of(const StillSprite& source)
{
    const std::string name = source.AssetName + "/Grey";
    GreySprite* made = Assets::Find<GreySprite>(name);
    return made ? *made : Assets::Add<GreySprite>(name, source);
}

Image GreySprite::Rasterize(int width, int height) const
{
    Image image = _source.Rasterize(width, height);
    for (std::size_t i = 0; i < image.Pixels.size(); i += 4) {
        // The weights add up to 100, so the result stays within a byte: 200, 100, 50 becomes 124.
        // Alpha is left alone.
        std::uint8_t* pixel = &image.Pixels[i];
        // Weighted by how bright the eye finds red, green and blue.
        const auto grey = static_cast<std::uint8_t>((30 * pixel[0] + 59 * pixel[1] + 11 * pixel[2]) / 100);
        pixel[0] = pixel[1] = pixel[2] = grey;
    }
    return image;
}

} // namespace Engine
