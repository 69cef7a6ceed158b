/*
 * Combines a camera's position, rotation and projection into one matrix, and tests boxes against
 * the planes read from such a matrix.
 */
#include "engine/render/RenderView.h"

namespace Engine {

RenderView RenderView::From(Vector3 position, const Quaternion& rotation, const Matrix& projection)
{
    const Quaternion back = rotation.Inverse();
    // The view undoes the camera's own placement: a point at position ends up at the origin.
    return {projection * Matrix::Compose(back * -position, back, Vector3::One()), position, rotation};
}

Frustum::Frustum(const Matrix& viewProjection)
{
    const auto& m = viewProjection.Values;
    for (std::size_t i = 0; i < _planes.size(); ++i) {
        // Planes 0 and 1 are the last matrix row plus and minus row 0, planes 2 and 3 use row 1,
        // and so on. The visible side of each is the positive one.
        const std::size_t row = i / 2;
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        _planes[i] = {{m[3] + sign * m[row], m[7] + sign * m[4 + row], m[11] + sign * m[8 + row]},
                      m[15] + sign * m[12 + row]};
    }
}

bool Frustum::Sees(const Bounds& bounds) const
{
    return !bounds.IsEmpty() && std::ranges::all_of(_planes, [&](const Plane& plane) {
        // The corner furthest along the normal: if even this one is behind the plane, the whole
        // box is.
        const Vector3 innermost{plane.Normal.X > 0.0f ? bounds.Max.X : bounds.Min.X,
                                plane.Normal.Y > 0.0f ? bounds.Max.Y : bounds.Min.Y,
                                plane.Normal.Z > 0.0f ? bounds.Max.Z : bounds.Min.Z};
        return Dot(plane.Normal, innermost) + plane.Offset >= 0.0f;
    });
}

} // namespace Engine
