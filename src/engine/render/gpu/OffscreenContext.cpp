/*
 * Creates a surfaceless OpenGL ES 3 context through EGL and makes it current on the calling
 * thread, unless GL already answers there.
 */
#include "engine/render/gpu/OffscreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <stdexcept>

namespace Engine {

void UseOffscreenContext()
{
    // GL gives no version string without a current context.
    if (glGetString(GL_VERSION) != nullptr) {
        return;
    }
    const EGLint wishes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    const bool isReady = eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API);
    const EGLContext context =
        isReady ? eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, wishes) : EGL_NO_CONTEXT;
    // Without a surface there is no window framebuffer, so drawing needs a GpuTarget bound.
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        throw std::runtime_error("This machine offers no offscreen OpenGL ES 3 context");
    }
}

} // namespace Engine
