#pragma once

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"

namespace Engine {

/// How a colour meets what is drawn already. Shaders put out premultiplied alpha.
enum class BlendMode { Opaque, Transparent, Additive };
ENGINE_ENUM_NAMES(BlendMode, Opaque, Transparent, Additive)

enum class DepthMode { Off, Test, TestAndWrite };

/// The drawing state of the current GL context. Everything in this folder needs one, so it is only used while drawing.
namespace Gpu {

void SetState(BlendMode blend, DepthMode depth, bool cullsBackFaces = false);
/// Until the next SetState.
void CullFrontFaces();
/// Limits drawing to a rectangle, in pixels from the lower left corner.
void SetScissor(int x, int y, int width, int height);
void ClearScissor();
void Clear(Color color);
void ClearDepth();
/// Draws one triangle over the whole target, for a vertex shader that works from gl_VertexID.
void DrawFullScreen();
/// Lets a software rasteriser's threads start on what was asked for so far. A real GPU is left alone: on a phone's this
/// would write the whole picture out and read it back.
void HandOver();
/// Waits until all that was asked for is drawn.
void Finish();

} // namespace Gpu

} // namespace Engine
