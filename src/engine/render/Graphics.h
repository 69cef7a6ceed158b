#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Image.h"

namespace Engine {

class AssetLoader;

/// Defines the shaders, sprites, materials and models of the asset folder. Needs no GL, and builds nothing yet.
void LoadRenderAssets(AssetLoader& loader);

/// What the last frame took.
struct FrameStatistics {
    int DrawCalls = 0; ///< For cameras, like Triangles.
    int Triangles = 0; ///< Seen by cameras; without the painters'.
    int ShadowTriangles = 0;
};

/// The host's side of drawing. Each call needs a current GLES 3 context (no depth or multisampling is asked of its
/// window). GL objects are made on first use and die with the application, so the context must outlive that.
namespace Graphics {

/// Draws the main camera, its stack and the painters into the window, at the application's screen size.
/// `origin` is the screen's lower left corner in the window; unless it is zero, the rest of the window is black.
void DrawFrame(Vector2 origin = {});
/// The same into a hidden target, and waits until it is done.
void DrawFrameOffscreen();
/// Draws this frame offscreen and reads it back.
Image Capture();
/// Whether this application has drawn anything yet; false throughout a run without GL.
bool IsDrawing();
const FrameStatistics& Statistics();

} // namespace Graphics

} // namespace Engine
