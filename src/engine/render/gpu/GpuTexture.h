#pragma once

#include <cstdint>

namespace Engine {

/// A picture on the GPU, filtered linearly. Its first row lies at v = 0.
class GpuTexture {
public:
    /// `Red` has one byte a pixel and `Rgba` four. `Depth` is for a sampler2DShadow.
    enum class Format { Rgba, Red, Depth };
    enum class Wrap { Clamp, Repeat };

    /// Without `pixels` the contents are undefined.
    GpuTexture(int width, int height, Format format, const std::uint8_t* pixels = nullptr);
    GpuTexture(const GpuTexture&) = delete;
    ~GpuTexture();

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Replaces a rectangle with tightly packed rows. Like the constructor, it rebinds unit 0.
    void Update(int x, int y, int width, int height, const std::uint8_t* pixels);
    void Bind(int unit = 0, Wrap wrap = Wrap::Clamp) const;

private:
    friend class GpuTarget;

    unsigned _id = 0;
    int _width;
    int _height;
    Format _format;
    mutable Wrap _wrap = Wrap::Clamp;
};

} // namespace Engine
