/*
 * Tests, grows and transforms boxes, treating a point as a box of no size.
 */
#include "engine/core/Bounds.h"

namespace Engine {

bool Bounds::Contains(Vector3 point) const { return Intersects({point, point}); }

bool Bounds::Intersects(const Bounds& other) const
{
    // Boxes that merely touch do intersect.
    return Min.X <= other.Max.X && Max.X >= other.Min.X && Min.Y <= other.Max.Y && Max.Y >= other.Min.Y &&
           Min.Z <= other.Max.Z && Max.Z >= other.Min.Z;
}

void Bounds::Include(Vector3 point) { Include(Bounds{point, point}); }

void Bounds::Include(const Bounds& other)
{
    Min = Engine::Min(Min, other.Min);
    Max = Engine::Max(Max, other.Max);
}

Bounds Bounds::Transformed(const Matrix& matrix) const
{
    // The infinite corners of an empty box would turn into NaN in Center().
    if (IsEmpty()) {
        return {};
    }
    const auto extentAlong = [&](int axis) { return Engine::Max(matrix.Column(axis), -matrix.Column(axis)); };
    const Vector3 size = Size();
    // Absolute columns add up each axis's reach: a quarter turn about Z makes size (2, 4, 1) into
    // (4, 2, 1).
    return Around(matrix.TransformPoint(Center()),
                  extentAlong(0) * size.X + extentAlong(1) * size.Y + extentAlong(2) * size.Z);
}

} // namespace Engine
