/*
 * Measures gaps, overlaps and sweeps between shapes. GapBetween and Sweep take a surface apart
 * through ForEachPiece and hand convex pairs to GapOfConvex, which uses the direct GapOfRound for
 * a round shape against anything but a hull and otherwise asks Bullet's GJK solver through
 * SolverShape. Where cores meet, the nearest points give no direction and the normal comes out
 * zero; PenetrationOf then runs the costlier EPA solver. Nothing is kept between calls.
 */
#include "engine/physics/Shape.h"

#include "engine/physics/BulletMath.inl"
#include "engine/physics/MeshShape.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace Engine {

namespace {

using Kind = Shape::Kind;

constexpr float CORES_MEET = 1e-5f;
// Each one halves the segment, so a core 2 long is narrowed to 2 / 16384, about 0.00012.
constexpr int BISECTIONS = 14;
constexpr int MAX_SWEEP_STEPS = 32;
constexpr float SWEEP_TOLERANCE = 2e-4f;
/// Between cores nearer than this, rounding decides the normal.
constexpr float RELIABLE_NORMAL_DISTANCE = 0.01f;

Vector3 Abs(Vector3 v) { return {std::abs(v.X), std::abs(v.Y), std::abs(v.Z)}; }

/// From the centre to one end of a round shape's core.
Vector3 HalfAxis(const Shape& round) { return round.Rotation * Vector3(0.0f, round.HalfExtents.Y, 0.0f); }

template <class Points>
Vector3 FarthestAlong(const Points& points, Vector3 direction)
{
    return *std::ranges::max_element(points, {}, [direction](Vector3 point) { return Dot(point, direction); });
}

/// Shows Bullet's solvers any convex shape, turned as in the world but at the origin.
class SolverShape final : public btConvexInternalShape {
public:
    explicit SolverShape(const Shape& shape) : _shape(shape)
    {
        // A custom type makes Bullet ask the virtual functions below instead of its built-in code
        // for known shapes.
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        // Bullet's penetration query adds this margin to the core while its distance query leaves
        // it out, which is why GapOfCorePoints subtracts the radii itself.
        m_collisionMargin = shape.Radius;
    }

private:
    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override
    {
        if (_shape.What == Kind::Triangle) {
            return ToBullet(FarthestAlong(_shape.Corners, FromBullet(direction)));
        }
        const Vector3 local = _shape.Rotation.Inverse() * FromBullet(direction);
        if (_shape.What == Kind::Hull) {
            return ToBullet(_shape.Rotation * FarthestAlong(_shape.Mesh->Vertices(), local));
        }
        const Vector3 half = _shape.HalfExtents;
        // The signs pick a corner of a box. A round core has no X or Z, so the same line picks one
        // end of its segment.
        return ToBullet(_shape.Rotation * Vector3(std::copysign(half.X, local.X), std::copysign(half.Y, local.Y),
                                                  std::copysign(half.Z, local.Z)));
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override
    {
        for (int i = 0; i < count; ++i) {
            vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
        }
    }

    void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Shape"; }

    const Shape& _shape;
};

Gap GapOfCorePoints(const Shape& first, Vector3 onFirst, const Shape& second, Vector3 onSecond)
{
    const float distance = Distance(onFirst, onSecond);
    const Vector3 normal = distance > CORES_MEET ? (onFirst - onSecond) / distance : Vector3();
    return {distance - first.Radius - second.Radius, normal, onSecond + normal * second.Radius};
}

/// The point of the segment `center` ± `halfAxis` that is nearest to a convex core. The distance to such a core falls
/// and then rises along a line, so its slope can be bisected.
template <class NearestOnCore>
Vector3 NearestOnSegment(Vector3 center, Vector3 halfAxis, NearestOnCore nearestOnCore)
{
    // Its sign tells whether the distance grows towards `high`; inside the core it is 0.
    const auto slopeAt = [&](Vector3 point) { return Dot(point - nearestOnCore(point), halfAxis); };
    Vector3 low = center - halfAxis;
    Vector3 high = center + halfAxis;
    if (slopeAt(low) >= 0.0f) {
        return low;
    }
    if (slopeAt(high) <= 0.0f) {
        return high;
    }
    for (int i = 0; i < BISECTIONS; ++i) {
        const Vector3 middle = (low + high) * 0.5f;
        const float slope = slopeAt(middle);
        if (slope == 0.0f) {
            return middle;
        }
        (slope < 0.0f ? low : high) = middle;
    }
    return (low + high) * 0.5f;
}

/// Exact and quick, where the general solver is neither on a ground much larger than what stands on it.
Gap GapOfRound(const Shape& round, const Shape& other)
{
    // In the other shape's own space a box is aligned to the axes, so clamping gives its nearest
    // point. The result is turned back to the world.
    const Quaternion toLocal = other.Rotation.Inverse();
    const auto gapTo = [&](auto nearestOnCore) {
        const Vector3 center = toLocal * (round.Center - other.Center);
        const Vector3 onRound =
            round.HalfExtents.Y > 0.0f ? NearestOnSegment(center, toLocal * HalfAxis(round), nearestOnCore) : center;
        const Gap local = GapOfCorePoints(round, onRound, other, nearestOnCore(onRound));
        return Gap{local.Distance, other.Rotation * local.Normal, other.Center + other.Rotation * local.Point};
    };
    if (other.What == Kind::Triangle) {
        return gapTo([&other](Vector3 point) {
            btVoronoiSimplexSolver solver;
            btSubSimplexClosestResult nearest;
            solver.closestPtPointTriangle(ToBullet(point), ToBullet(other.Corners[0]), ToBullet(other.Corners[1]),
                                          ToBullet(other.Corners[2]), nearest);
            return FromBullet(nearest.m_closestPointOnSimplex);
        });
    }
    // The core of a round shape is a box without width.
    return gapTo([half = other.HalfExtents](Vector3 point) {
        return Vector3(std::clamp(point.X, -half.X, half.X), std::clamp(point.Y, -half.Y, half.Y),
                       std::clamp(point.Z, -half.Z, half.Z));
    });
}

// Swaps the two roles. With Point at height 0, Normal up and Distance 0.5, the result has Point at
// 0.5 and Normal down.
Gap Reversed(const Gap& gap) { return {gap.Distance, -gap.Normal, gap.Point + gap.Normal * gap.Distance}; }

Gap GapOfConvex(const Shape& first, const Shape& second)
{
    if (first.What == Kind::Round && second.What != Kind::Hull) {
        return GapOfRound(first, second);
    }
    if (second.What == Kind::Round && first.What != Kind::Hull) {
        return Reversed(GapOfRound(second, first));
    }
    const SolverShape a(first);
    const SolverShape b(second);
    btGjkEpaSolver2::sResults result;
    // The rotations stay identity because SolverShape already turns its answers; passing them here
    // would turn the shapes twice.
    if (!btGjkEpaSolver2::Distance(&a, ToBullet(first.Center, {}), &b, ToBullet(second.Center, {}),
                                   ToBullet(first.Center - second.Center), result)) {
        // Bullet reports failure when the cores overlap. Giving one point twice makes the core
        // distance 0, hence a zero Normal and a Distance of minus both radii.
        return GapOfCorePoints(first, first.Center, second, first.Center);
    }
    return GapOfCorePoints(first, FromBullet(result.witnesses[0]), second, FromBullet(result.witnesses[1]));
}

/// Advances by the most that cannot cross the plane between the two, which meets a flat face in one step.
std::optional<Impact> SweepConvex(const Shape& moving, Vector3 direction, float length, const Shape& target)
{
    Impact impact;
    for (int step = 0; step < MAX_SWEEP_STEPS; ++step) {
        const Gap gap = GapOfConvex(moving.MovedBy(direction * impact.Distance), target);
        const bool isTouching = gap.Distance <= SWEEP_TOLERANCE;
        // A start within the tolerance counts as touching, so a shape resting on a floor can still
        // be swept along it.
        if (isTouching && step == 0) {
            return std::nullopt;
        }
        if (step == 0 || gap.Distance + moving.Radius + target.Radius > RELIABLE_NORMAL_DISTANCE) {
            impact.Normal = gap.Normal;
        }
        if (isTouching) {
            return impact;
        }
        const float closingRate = -Dot(direction, gap.Normal);
        // Moving away or alongside, the shape cannot close the gap to a convex target.
        if (closingRate <= 0.0f) {
            return std::nullopt;
        }
        // With a gap of 2 and a direction 60 degrees off the normal, the rate is 0.5 and the step
        // is 4.
        impact.Distance += gap.Distance / closingRate;
        if (impact.Distance > length) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

Shape Shape::Sphere(Vector3 center, float radius) { return {.Center = center, .Radius = std::abs(radius)}; }

Shape Shape::Capsule(Vector3 center, const Quaternion& rotation, float radius, float height)
{
    // The height includes the round ends: 2 with a radius of 0.5 leaves a half core of 0.5. A
    // height under twice the radius gives a sphere.
    const float halfCore = std::max(std::abs(height) * 0.5f - std::abs(radius), 0.0f);
    return {.Center = center, .Rotation = rotation, .HalfExtents = {0.0f, halfCore, 0.0f}, .Radius = std::abs(radius)};
}

Shape Shape::Box(Vector3 center, const Quaternion& rotation, Vector3 halfExtents)
{
    return {.What = Kind::Box, .Center = center, .Rotation = rotation, .HalfExtents = Abs(halfExtents)};
}

Bounds Shape::WorldBounds() const
{
    if (Mesh != nullptr) {
        const Bounds& local = Mesh->LocalBounds();
        return local.IsEmpty() ? local : local.Transformed(Matrix::Compose(Center, Rotation, Vector3::One()));
    }
    // The reach along a world axis sums what each half axis contributes to it. A box with half
    // extents of 1, turned 45 degrees about Y, reaches 0.71 + 0.71, about 1.41, along X.
    Vector3 reach = Abs(HalfAxis(*this)) + Vector3(Radius, Radius, Radius);
    if (What == Kind::Box) {
        reach +=
            Abs(Rotation * Vector3(HalfExtents.X, 0.0f, 0.0f)) + Abs(Rotation * Vector3(0.0f, 0.0f, HalfExtents.Z));
    }
    return {Center - reach, Center + reach};
}

float Shape::Thickness() const
{
    // A round shape has 0 for X and Z, so its result is Radius however long its core is.
    const Vector3 half = Mesh != nullptr ? Mesh->LocalBounds().Size() * 0.5f : HalfExtents;
    return Radius + std::min({half.X, half.Y, half.Z});
}

Shape Shape::MovedBy(Vector3 offset) const
{
    Shape moved = *this;
    moved.Center += offset;
    return moved;
}

Bounds Grown(const Bounds& bounds, float margin)
{
    const Vector3 reach(margin, margin, margin);
    return {bounds.Min - reach, bounds.Max + reach};
}

Gap GapBetween(const Shape& first, const Shape& second, float reach)
{
    if (first.What == Kind::Surface) {
        return second.What == Kind::Surface ? Gap() : Reversed(GapBetween(second, first, reach));
    }
    if (second.What != Kind::Surface) {
        return GapOfConvex(first, second);
    }
    Gap nearest;
    // With no triangle in the grown bounds Distance stays INFINITE; among overlapping triangles
    // the deepest wins.
    ForEachPiece(second, Grown(first.WorldBounds(), reach), [&](const Shape& triangle) {
        const Gap gap = GapOfConvex(first, triangle);
        if (gap.Distance < nearest.Distance) {
            nearest = gap;
        }
    });
    return nearest;
}

Gap PenetrationOf(const Shape& first, const Shape& second)
{
    const Gap gap = GapOfConvex(first, second);
    // Overlaps that stay within the radii still have a normal and need no second solver.
    if (gap.Normal != Vector3()) {
        return gap;
    }
    const SolverShape a(first);
    const SolverShape b(second);
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Penetration(&a, ToBullet(first.Center, {}), &b, ToBullet(second.Center, {}),
                                      ToBullet(Vector3::Up()), result)) {
        return gap;
    }
    return {result.distance, FromBullet(result.normal), FromBullet(result.witnesses[1])};
}

bool Overlaps(const Shape& first, const Shape& second)
{
    // Most of what a wide scan finds lies well inside it.
    if (first.What == Kind::Box && second.Mesh == nullptr) {
        // The room between the second shape's centre and the faces: an offset of 1.5 in a half
        // extent of 2 leaves 0.5. Shapes with a mesh are left out, as their Center need not lie
        // inside their geometry.
        const Vector3 room = first.HalfExtents - Abs(first.Rotation.Inverse() * (second.Center - first.Center));
        if (std::min({room.X, room.Y, room.Z}) >= 0.0f) {
            return true;
        }
    }
    return GapBetween(first, second, 0.0f).Distance <= 0.0f;
}

std::optional<Impact> Sweep(const Shape& moving, Vector3 direction, float length, const Shape& target)
{
    Bounds region = moving.WorldBounds();
    region.Include(moving.MovedBy(direction * length).WorldBounds());
    std::optional<Impact> first;
    ForEachPiece(target, region, [&](const Shape& piece) {
        // Each hit shortens the search, so a later piece counts only if it is no farther.
        if (const auto impact = SweepConvex(moving, direction, first ? first->Distance : length, piece)) {
            first = impact;
        }
    });
    return first;
}

} // namespace Engine
