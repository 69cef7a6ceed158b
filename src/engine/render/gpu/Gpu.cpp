/*
 * Changes the drawing state of the current GL context, clears it and draws over the whole target.
 * Nothing is remembered here: a change holds until another call replaces it. CullFrontFaces
 * therefore has to come after SetState, which sets culling itself.
 */
#include "engine/render/gpu/Gpu.h"

#include <GLES3/gl3.h>

namespace Engine::Gpu {

namespace {

void Switch(GLenum capability, bool isOn)
{
    if (isOn) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

} // namespace

void SetState(BlendMode blend, DepthMode depth, bool cullsBackFaces)
{
    Switch(GL_BLEND, blend != BlendMode::Opaque);
    // Alpha only scales what lies beneath, as the colour is multiplied already: at alpha 0.25,
    // three quarters of it stay.
    glBlendFunc(GL_ONE, blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, depth != DepthMode::Off);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == DepthMode::TestAndWrite);
    Switch(GL_CULL_FACE, cullsBackFaces);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
}

void CullFrontFaces()
{
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
}

void SetScissor(int x, int y, int width, int height)
{
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
}

void ClearScissor() { glDisable(GL_SCISSOR_TEST); }

void Clear(Color color)
{
    glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth()
{
    // GL skips a depth clear while depth writes are off, as they are after DepthMode::Test.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void DrawFullScreen()
{
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void HandOver()
{
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (renderer != nullptr && std::string_view(renderer).starts_with("llvmpipe")) {
        glFlush();
    }
}

void Finish() { glFinish(); }

} // namespace Engine::Gpu
