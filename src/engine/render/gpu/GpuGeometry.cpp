/*
 * Keeps a vertex buffer and an index buffer behind one vertex array object, which remembers the
 * layout and the index buffer. The constructor records both once, Upload fills the buffers, and
 * Draw only has to bind the array.
 */
#include "engine/render/gpu/GpuGeometry.h"

#include <GLES3/gl3.h>

namespace Engine {

GpuGeometry::GpuGeometry(std::size_t vertexSize, std::initializer_list<VertexAttribute> layout)
{
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // The array object records this binding, so it has to be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);

    GLuint location = 0;
    for (const VertexAttribute& attribute : layout) {
        const GLenum type = attribute.Type == VertexAttribute::Kind::Float ? GL_FLOAT : GL_UNSIGNED_BYTE;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.Components, type, attribute.Type == VertexAttribute::Kind::UnitByte,
                              static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(attribute.Offset));
    }
}

GpuGeometry::~GpuGeometry()
{
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void GpuGeometry::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices)
{
    // The first upload counts as lasting geometry; from the second on, the contents are taken to
    // change often.
    const GLenum usage = _wasUploaded ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    _wasUploaded = true;
    glBindVertexArray(_array);
    // Unlike the index buffer, this binding does not come back with the array object.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void GpuGeometry::Draw(std::size_t firstIndex, std::size_t indexCount) const
{
    glBindVertexArray(_array);
    // GL takes the start as a byte offset: index 6 lies at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

} // namespace Engine
