#pragma once

#include "engine/render/Sprite.h"

namespace Engine {

/// Another sprite without its colours.
class GreySprite final : public StillSprite {
public:
    explicit GreySprite(const StillSprite& source) : _source(source) {}

    /// The one for that sprite, made on first use.
    static GreySprite& Of(const StillSprite& source);

    float Aspect() const override { return _source.Aspect(); }
    Image Rasterize(int width, int height) const override;

private:
    const StillSprite& _source;
};

} // namespace Engine
