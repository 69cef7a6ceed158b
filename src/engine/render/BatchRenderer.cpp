/*
 * Rebuilds a single mesh on each Pose: it is cleared, filled through a Batch and returned by
 * pointer, so the picture lasts only until the next Pose.
 */
#include "engine/render/BatchRenderer.h"

namespace Engine {

void Batch::AddQuad(Vector3 center, Vector3 right, Vector3 up, Color color)
{
    // With right along +X and up along +Y this gives -Z, the side from which the corners run
    // clockwise.
    const Vector3 normal = Cross(up.Normalized(), right.Normalized());
    const std::uint32_t first = _mesh.AddVertex(center - right - up, normal, color, {0, 0});
    _mesh.AddVertex(center - right + up, normal, color, {0, 1});
    _mesh.AddVertex(center + right + up, normal, color, {1, 1});
    _mesh.AddVertex(center + right - up, normal, color, {1, 0});
    _mesh.AddTriangle(first, first + 1, first + 2);
    _mesh.AddTriangle(first, first + 2, first + 3);
}

void Batch::AddMesh(const Mesh& mesh, const Matrix& matrix, Color tint) { _mesh.Append(mesh, matrix, tint); }

PosedMesh BatchRenderer::Pose(const RenderView& view)
{
    _mesh.Clear();
    Batch batch(_mesh, view);
    Fill(batch);
    return {&_mesh};
}

} // namespace Engine
