#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace Engine {

/// One input of a vertex shader. Its location is its place in the layout.
struct VertexAttribute {
    /// `UnitByte` reads 0..255 as 0..1; `Byte` reads it as it is.
    enum class Kind { Float, UnitByte, Byte };

    int Components = 0;
    std::size_t Offset = 0; ///< Bytes from the start of the vertex.
    Kind Type = Kind::Float;
};

/// Indexed triangles on the GPU.
class GpuGeometry {
public:
    GpuGeometry(std::size_t vertexSize, std::initializer_list<VertexAttribute> layout);
    GpuGeometry(const GpuGeometry&) = delete;
    ~GpuGeometry();

    /// Replaces the contents; cheap enough for every frame.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    unsigned _array = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
    bool _wasUploaded = false;
};

} // namespace Engine
