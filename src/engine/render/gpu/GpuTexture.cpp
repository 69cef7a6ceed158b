/*
 * Creates textures of a fixed size with a single level, fills them and binds them for shaders.
 * GL's texture calls act on what is bound to the active unit, so the constructor and Update bind
 * the texture first.
 */
#include "engine/render/gpu/GpuTexture.h"

#include <GLES3/gl3.h>

namespace Engine {

namespace {

GLenum StorageOf(GpuTexture::Format format)
{
    if (format == GpuTexture::Format::Depth) {
        return GL_DEPTH_COMPONENT16;
    }
    return format == GpuTexture::Format::Red ? GL_R8 : GL_RGBA8;
}

void SetWrap(GpuTexture::Wrap wrap)
{
    const GLint mode = wrap == GpuTexture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

} // namespace

GpuTexture::GpuTexture(int width, int height, Format format, const std::uint8_t* pixels)
    : _width(width), _height(height), _format(format)
{
    glGenTextures(1, &_id);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, StorageOf(format), width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    SetWrap(_wrap);
    if (format == Format::Depth) {
        // Sampling then returns the result of a depth comparison, as a sampler2DShadow needs.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
    if (pixels != nullptr) {
        Update(0, 0, width, height, pixels);
    }
}

GpuTexture::~GpuTexture() { glDeleteTextures(1, &_id); }

void GpuTexture::Update(int x, int y, int width, int height, const std::uint8_t* pixels)
{
    // Passing the current wrap keeps it; the default would switch a repeating texture to clamping.
    Bind(0, _wrap);
    // By default GL expects rows padded to four bytes: a Red picture 5 wide would be read at 8
    // bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, _format == Format::Red ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels);
}

void GpuTexture::Bind(int unit, Wrap wrap) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _id);
    // The wrap is stored in the GL texture, so it is only set on a change.
    if (wrap != _wrap) {
        _wrap = wrap;
        SetWrap(wrap);
    }
}

} // namespace Engine
