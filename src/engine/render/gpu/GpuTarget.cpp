/*
 * Makes framebuffers to draw on, copies them to one another and reads them back. Drawing goes to
 * whatever Bind or BindWindow bound last; the copying methods bind only the reading side, so that
 * the destination stays in place. TargetScope saves and restores the drawing side, which lets a
 * target be made in the middle of drawing to another.
 */
#include "engine/render/gpu/GpuTarget.h"

#include "engine/render/gpu/Gpu.h"

#include <GLES3/gl3.h>

namespace Engine {

namespace {

/// Every GLES 3 device offers this many.
constexpr int SAMPLES = 4;

GLuint AttachBuffer(GLenum attachment, GLenum storage, int width, int height, int samples)
{
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // With 0 samples this is plain storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

} // namespace

GpuTarget& GpuTarget::Fit(std::shared_ptr<GpuTarget>& target, int width, int height, Kind kind)
{
    // The kind is not compared, so one pointer has to keep to one kind.
    if (!target || target->_width != width || target->_height != height) {
        target = std::make_shared<GpuTarget>(width, height, kind);
    }
    return *target;
}

void GpuTarget::BindWindow(int width, int height)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

GpuTarget::GpuTarget(int width, int height, Kind kind) : _width(width), _height(height)
{
    // Bind redirects drawing to the new framebuffer; leaving the constructor puts the caller's
    // target back, also through the early return.
    const TargetScope scope;
    glGenFramebuffers(1, &_id);
    Bind();
    if (kind == Kind::Multisampled) {
        _buffers = {AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, SAMPLES),
                    AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, SAMPLES)};
        return;
    }
    if (kind == Kind::ColorAndDepth) {
        _buffers[0] = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, 0);
    }
    const bool isDepth = kind == Kind::Depth;
    _texture.emplace(width, height, isDepth ? GpuTexture::Format::Depth : GpuTexture::Format::Rgba);
    glFramebufferTexture2D(GL_FRAMEBUFFER, isDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           _texture->_id, 0);
}

GpuTarget::~GpuTarget()
{
    glDeleteFramebuffers(1, &_id);
    // Unused entries are 0, which GL ignores.
    glDeleteRenderbuffers(static_cast<GLsizei>(_buffers.size()), _buffers.data());
}

void GpuTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _id);
    glViewport(0, 0, _width, _height);
}

bool GpuTarget::CopyToBound(int x, int y) const
{
    // Takes away an older error, which would otherwise be read below as the copy's.
    glGetError();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _id);
    glBlitFramebuffer(0, 0, _width, _height, x, y, x + _width, y + _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return glGetError() == GL_NO_ERROR;
}

void GpuTarget::CopyDepthToBound(int x, int y, int width, int height) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _id);
    glBlitFramebuffer(x, y, x + width, y + height, 0, 0, width, height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

Image GpuTarget::Read() const
{
    Image image(_width, _height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _id);
    // Rows come from the bottom up, so the image starts with the lowest. At four bytes a pixel
    // they meet GL's default row alignment without padding.
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    return image;
}

TargetScope::TargetScope() : _hadScissor(glIsEnabled(GL_SCISSOR_TEST))
{
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_target);
    glGetIntegerv(GL_VIEWPORT, _viewport.data());
    glGetIntegerv(GL_SCISSOR_BOX, _scissor.data());
    Gpu::ClearScissor();
}

TargetScope::~TargetScope()
{
    // Binds both the drawing and the reading side to the saved drawing target.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_target));
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    if (_hadScissor) {
        Gpu::SetScissor(_scissor[0], _scissor[1], _scissor[2], _scissor[3]);
    } else {
        Gpu::ClearScissor();
    }
}

} // namespace Engine
