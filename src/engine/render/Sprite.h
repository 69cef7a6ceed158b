#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/Image.h"

namespace Engine {

class Camera;
class GpuTarget;
class GpuTexture;

/// A picture for the UI or for a material. Every file assets/icons/**/NAME.svg is the sprite NAME, and so is the icon
/// of every model whose name no such file has.
class Sprite : public Asset {
public:
    /// Its width over its height.
    virtual float Aspect() const { return 1.0f; }
    /// A texture that is crisp when shown at that many pixels: premultiplied alpha, (0, 0) at the lower left, valid at
    /// least for this frame. Making it may draw; that keeps the target, but no other GL state.
    virtual const GpuTexture& OnGpu(Vector2 pixels) const = 0;
};

/// A sprite that never changes, and is rasterised once for each of a ladder of sizes.
class StillSprite : public Sprite {
public:
    const GpuTexture& OnGpu(Vector2 pixels) const final;
    virtual Image Rasterize(int width, int height) const = 0;

private:
    mutable std::vector<std::shared_ptr<GpuTexture>> _textures; ///< By rung.
};

/// A sprite drawn from SVG text.
class SvgSprite final : public StillSprite {
public:
    explicit SvgSprite(std::string text);

    /// False when the text has no svg element with a viewBox.
    bool IsValid() const { return _size.X > 0.0f && _size.Y > 0.0f; }
    float Aspect() const override { return IsValid() ? _size.X / _size.Y : 1.0f; }
    Image Rasterize(int width, int height) const override;

private:
    std::string _text;
    Vector2 _size;
};

/// What a camera sees, on a clear background: a live model in a UI block. It takes the shape of the block, and costs
/// nothing while no block shows it. Keep its models on a layer of their own, or out of the main camera's sight.
class LiveSprite final : public Sprite {
public:
    /// The sprite of that name, made on first use, from now on showing `camera`, which stops being a main camera.
    static LiveSprite& Of(Camera& camera, std::string_view name);

    const GpuTexture& OnGpu(Vector2 pixels) const override;

private:
    Ref<Camera> _camera;
    mutable std::shared_ptr<GpuTarget> _samples;
    mutable std::shared_ptr<GpuTarget> _target;
};

} // namespace Engine
