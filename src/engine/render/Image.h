#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// Pixels in memory: red, green, blue and premultiplied alpha, row by row from the bottom.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    Image() = default;
    /// All transparent.
    Image(int width, int height);

    Color At(int x, int y) const;
    /// Lays `other` over this image with its lower left corner at (x, y). It must fit.
    void Paint(const Image& other, int x, int y);
    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::string& path) const;
};

} // namespace Engine
