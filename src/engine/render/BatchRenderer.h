#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Gathers quads and small meshes, all in world space, into one draw call. A quad shows the whole texture.
class Batch {
public:
    Batch(Mesh& mesh, const RenderView& view) : _mesh(mesh), _view(view) {}

    const RenderView& View() const { return _view; }

    /// `right` and `up` reach from the centre to the edges.
    void AddQuad(Vector3 center, Vector3 right, Vector3 up, Color color);
    void AddMesh(const Mesh& mesh, const Matrix& matrix, Color tint);

private:
    Mesh& _mesh;
    const RenderView& _view;
};

/// A renderer whose shape is made anew for every picture, such as particles. Subclasses give WorldBounds (empty when
/// there is nothing to draw) and Fill; neither is called in a run without GL.
class BatchRenderer : public Renderer {
public:
    BatchRenderer() { CastsShadows = false; }

    PosedMesh Pose(const RenderView& view) final;

private:
    virtual void Fill(Batch& batch) = 0;

    Mesh _mesh;
};

} // namespace Engine
