#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Throws its material's texture along its forward direction onto the meshes drawn with the Ground shader, following
/// ramps and ledges. Where it finds none, the picture lies flat at the projector.
class DecalProjector final : public Renderer {
public:
    /// The picture's width and height, and the depth of the box it falls in. The box is centred on the object.
    Vector3 Size{1, 1, 2};

    DecalProjector() { CastsShadows = false; }

    Bounds WorldBounds() override;
    PosedMesh Pose(const RenderView& view) override;

private:
    /// From a unit cube round the origin to the box.
    Matrix BoxMatrix() const;
    void Project();
    void ProjectOnto(const Mesh& ground, int slot, const Matrix& world);
    void AddPolygon(std::vector<Vector3> corners);

    Mesh _patch; ///< In the unit cube.
    Matrix _projectedBox;
};

} // namespace Engine
