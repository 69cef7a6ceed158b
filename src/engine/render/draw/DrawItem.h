#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class GpuProgram;
class GpuTexture;

/// One draw call: a material slot of a posed mesh.
struct DrawItem {
    PosedMesh Posed;
    int Slot = 0;
    const Material* Surface = nullptr;
    Bounds Box;
    const GpuTexture* Texture = nullptr;
    float Distance = 0.0f; ///< Of the box's centre, in front of the camera.

    /// Gives the program in use the item's place or bones, and draws. Returns the number of triangles.
    int Submit(GpuProgram& program) const;
};

} // namespace Engine
