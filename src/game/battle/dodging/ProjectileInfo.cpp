/*
 * Creates the two kinds of zone and tests a ball against them by distance; a ball that merely
 * touches the surface counts as outside.
 */
#include "game/battle/dodging/ProjectileInfo.h"

namespace Game {

using namespace Engine;

std::shared_ptr<BoxInfo> BoxInfo::At(Vector3 center, const Quaternion& rotation)
{
    auto box = std::make_shared<BoxInfo>();
    box->Center = center;
    const Vector3 angles = rotation.EulerAngles();
    box->Rotation = Quaternion::Euler(angles.X, angles.Y, 0);
    return box;
}

bool BoxInfo::IsPointInside(Vector3 position, float actorRadius) const
{
    const Vector3 local = Rotation.Inverse() * (position - Center);
    // Clamping yields the point of the box nearest to the ball's centre. With half extents of 1, a
    // local (3, 0, 0) clamps to (1, 0, 0), a distance of 2.
    return Distance(local, Min(Max(local, -HalfExtents), HalfExtents)) < actorRadius;
}

std::shared_ptr<SphereInfo> SphereInfo::At(Vector3 center)
{
    auto sphere = std::make_shared<SphereInfo>();
    sphere->Center = center;
    return sphere;
}

bool SphereInfo::IsPointInside(Vector3 position, float actorRadius) const
{
    return Distance(position, Center) < Radius + actorRadius;
}

} // namespace Game
