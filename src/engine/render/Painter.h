#pragma once

#include "engine/render/RenderView.h"

#include <vector>

namespace Engine {

/// Something that draws with its own shaders in every frame for as long as it lives, as the UI does. It sets whatever
/// state it needs, and leaves the scissor off.
class Painter {
public:
    Painter();
    Painter(const Painter&) = delete;
    virtual ~Painter();

    /// Oldest first, which is the order they paint in.
    static std::vector<Painter*> All();

    /// Once for the main camera, after its solid meshes and before its transparent ones, with their depth in place.
    virtual void PaintWorld(const RenderView& /*view*/) {}
    /// Over the finished 3D picture; there is no depth buffer or multisampling.
    virtual void PaintScreen(Vector2 /*pixels*/) {}
    /// True when PaintScreen will cover every pixel, so the 3D picture need not be drawn.
    virtual bool HidesWorld() const { return false; }
};

} // namespace Engine
