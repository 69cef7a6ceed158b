#include "engine/render/BatchRenderer.h"

namespace Engine {

void Batch::AddBillboard(Vector3 center, Vector2 size, float roll, Color color)
{
    const float cosine = std::cos(roll * DEG_TO_RAD);
    const float sine = std::sin(roll * DEG_TO_RAD);
    AddQuad(center, _view.Rotation * Vector3(cosine, sine, 0) * (size.X * 0.5f),
            _view.Rotation * Vector3(-sine, cosine, 0) * (size.Y * 0.5f), color);
}

void Batch::AddStreak(Vector3 from, Vector3 to, float width, Color color)
{
    const Vector3 center = (from + to) * 0.5f;
    const Vector3 across = Cross(center - _view.Position, to - from).Normalized();
    AddQuad(center, to - center, across * (width * 0.5f), color);
}

void Batch::AddQuad(Vector3 center, Vector3 right, Vector3 up, Color color)
{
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
