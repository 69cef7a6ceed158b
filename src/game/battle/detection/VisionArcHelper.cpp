/*
 * Builds a curved upright wall along the far edge of the field of view and hands the same mesh to
 * a disabled renderer and a convex trigger collider. This happens once, at start, so later changes
 * to the fields do not reach the collider.
 */
#include "game/battle/detection/VisionArcHelper.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace Game {

using namespace Engine;

void VisionArcHelper::Started()
{
    const auto mesh = std::make_shared<Mesh>();
    mesh->Name = "View Mesh";
    BuildWall(*mesh);

    // It only holds the mesh; enable it to see the arc.
    auto& holder = GetObject().Add<MeshRenderer>();
    holder.SetEnabled(false);
    holder.SetMesh(mesh);

    auto& collider = GetObject().Add<MeshCollider>();
    collider.SetConvex(true);
    collider.SetTrigger(true);
    collider.SetMesh(mesh->Positions, mesh->Indices);
}

void VisionArcHelper::BuildWall(Mesh& mesh) const
{
    // At least one segment, or the share below would divide by zero.
    const auto segments = static_cast<std::uint32_t>(std::max(MeshResolution, 1));
    const float firstAngle = GetTransform().Rotation().EulerAngles().Y - ViewAngle / 2.0f;
    // Runs to segments inclusive, because 4 segments have 5 edges and so need 10 vertices.
    for (std::uint32_t i = 0; i <= segments; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(segments);
        const Quaternion turn = Quaternion::Euler(0, firstAngle + ViewAngle * share, 0);
        const Vector3 foot = turn * Vector3::Forward() * ViewRadius;
        mesh.Positions.insert(mesh.Positions.end(), {foot, foot + Vector3::Up() * MeshHeight});
        mesh.Uvs.insert(mesh.Uvs.end(), {Vector2{share, 0}, Vector2{share, 1}});
        // Vertices come in pairs, the even one at the foot and the odd one above it. Segment 1
        // joins pairs 1 and 2 with the triangles 2, 3, 4 and 4, 3, 5. The last pair has no next
        // one to join.
        if (i < segments) {
            mesh.AddTriangle(2 * i, 2 * i + 1, 2 * i + 2);
            mesh.AddTriangle(2 * i + 2, 2 * i + 1, 2 * i + 3);
        }
    }
    mesh.RecalculateNormals();
}

} // namespace Game
