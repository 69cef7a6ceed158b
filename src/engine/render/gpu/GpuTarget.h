#pragma once

#include "engine/render/Image.h"
#include "engine/render/gpu/GpuTexture.h"

#include <array>
#include <memory>
#include <optional>

namespace Engine {

/// A hidden surface to draw on.
class GpuTarget {
public:
    enum class Kind {
        Color,         ///< A texture, without depth.
        Depth,         ///< A shadow map.
        ColorAndDepth, ///< A texture, with depth that cannot be read.
        Multisampled   ///< Anti-aliased colour with depth; it has no texture, and is shown by resolving it.
    };

    /// Makes `target` anew unless it has that size already.
    static GpuTarget& Fit(std::shared_ptr<GpuTarget>& target, int width, int height, Kind kind);
    /// Sends drawing to the window.
    static void BindWindow(int width, int height);

    GpuTarget(int width, int height, Kind kind);
    GpuTarget(const GpuTarget&) = delete;
    ~GpuTarget();

    const GpuTexture& Texture() const { return _texture.value(); }
    /// Sends drawing here.
    void Bind() const;
    /// Copies the picture to (x, y) in the target bound now. False when that refuses it: a window only
    /// takes a multisampled picture in its own pixel format.
    bool CopyToBound(int x = 0, int y = 0) const;
    /// Copies a rectangle of depth to the lower left corner of the target bound now.
    void CopyDepthToBound(int x, int y, int width, int height) const;
    Image Read() const;

private:
    int _width;
    int _height;
    unsigned _id = 0;
    std::array<unsigned, 2> _buffers{};
    std::optional<GpuTexture> _texture;
};

/// Switches the scissor off, and on leaving puts back the target that was bound and its scissor.
class TargetScope {
public:
    TargetScope();
    TargetScope(const TargetScope&) = delete;
    ~TargetScope();

private:
    int _target = 0;
    std::array<int, 4> _viewport{};
    std::array<int, 4> _scissor{};
    bool _hadScissor = false;
};

} // namespace Engine
