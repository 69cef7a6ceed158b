#pragma once

#include "engine/render/gpu/Gpu.h"
#include "engine/ui/Layout.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class GpuGeometry;
class GpuProgram;
class GpuTexture;

/// The inputs of the UI shader. Colours are premultiplied.
struct UiVertex {
    std::array<float, 4> Position{}; ///< Clip space.
    std::array<std::uint8_t, 4> Color{};
    Vector2 Uv;
    Vector2 Point;
    std::array<float, 4> Shape{};
    std::array<std::uint8_t, 4> BorderColor{};
};

/// What triangles must have in common to be drawn in one call.
struct UiDrawState {
    enum class Shader { Plain, Shape, Image, ShapedImage, Text };

    Shader Kind = Shader::Plain;
    const GpuTexture* Texture = nullptr;
    bool Repeats = false;
    bool IsOpaque = false;
    Rect Clip = Rect::Everything(); ///< Pixels.

    bool operator==(const UiDrawState&) const = default;
};

/// What a state draws with.
GpuProgram& UiProgram(UiDrawState::Shader kind);

/// Gathers polygons into few draw calls. One joins an earlier call of its state unless it overlaps what came between,
/// so a grid of cards takes about as many calls as one card.
class UiBatcher {
public:
    UiBatcher();
    ~UiBatcher();

    /// The polygons added next have this state and stay within these pixels.
    void Begin(const UiDrawState& state, const Rect& bounds);
    void AddConvex(std::span<const UiVertex> polygon);
    /// Draws everything and starts afresh.
    void Flush(DepthMode depth);

private:
    struct Batch {
        UiDrawState State;
        std::vector<Rect> Covered;
        std::vector<std::uint32_t> Indices;
    };

    std::vector<UiVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches; ///< Kept beyond the count for their memory.
    std::size_t _batchCount = 0;
    std::size_t _current = 0;
    std::unique_ptr<GpuGeometry> _geometry;
};

} // namespace Engine
