#include "engine/animation/RigConstraints.h"

namespace Engine {

namespace {

constexpr float MIN_LENGTH = 1e-4f;

/// The unit direction, square to the unit `axis`, in which a joint bends: towards the first wish that gives one.
Vector3 BendDirection(Vector3 axis, std::initializer_list<Vector3> wishes)
{
    for (const Vector3 wish : wishes) {
        const Vector3 across = wish - axis * Dot(wish, axis);
        if (across.SqrLength() > MIN_LENGTH * MIN_LENGTH) {
            return across.Normalized();
        }
    }
    return Vector3::Right();
}

} // namespace

void TwoBoneIKConstraint::Solve(float weight)
{
    if (!Root || !Mid || !Tip || !Target) {
        return;
    }
    const Vector3 shoulder = Root->Position();
    const Vector3 upper = Mid->Position() - shoulder;
    const Vector3 lower = Tip->Position() - Mid->Position();
    const Vector3 reach = Lerp(upper + lower, Target->Position() - shoulder, weight);
    const float wanted = reach.Length();
    if (!std::isfinite(wanted) || wanted < MIN_LENGTH) {
        return;
    }

    // The elbow lies on the circle where the spheres about the shoulder and about the goal meet.
    const float upperLength = upper.Length();
    const float lowerLength = lower.Length();
    const float distance =
        std::max({std::min(wanted, upperLength + lowerLength), std::abs(upperLength - lowerLength), MIN_LENGTH});
    const float along = (upper.SqrLength() - lower.SqrLength() + distance * distance) / (2.0f * distance);
    const float aside = std::sqrt(std::max(0.0f, upper.SqrLength() - along * along));
    const Vector3 axis = reach / wanted;
    const Vector3 hint = Hint && Hint->Position().IsFinite() ? Lerp(upper, Hint->Position() - shoulder, weight) : upper;
    const Vector3 elbow = axis * along + BendDirection(axis, {hint, upper, Vector3::Down()}) * aside;

    // Every rotation is read before the first is written, so the chain's matrices are worked out as seldom as possible.
    const Quaternion upperTurn = Quaternion::FromTo(upper, elbow);
    const Quaternion lowerTurn = Quaternion::FromTo(upperTurn * lower, axis * distance - elbow) * upperTurn;
    const Quaternion midRotation = lowerTurn * Mid->Rotation();
    const Quaternion tipRotation = Lerp(lowerTurn * Tip->Rotation(), Target->Rotation(), weight * TargetRotationWeight);
    Turn(*Root, upperTurn * Root->Rotation());
    Turn(*Mid, midRotation);
    Turn(*Tip, tipRotation);
}

void MultiAimConstraint::Solve(float weight)
{
    if (!Bone) {
        return;
    }
    Vector3 direction;
    float totalWeight = 0.0f;
    for (const Source& source : Sources) {
        if (source.Target && source.Target->Position().IsFinite()) {
            direction += (source.Target->Position() - Bone->Position()).Normalized() * source.Weight;
            totalWeight += source.Weight;
        }
    }
    if (!(direction.Length() > MIN_LENGTH)) {
        return;
    }

    const Quaternion fullTurn = Quaternion::FromTo(Bone->Rotation() * AimAxis, direction);
    const Quaternion allowedTurn = RotateTowards(Quaternion::Identity(), fullTurn, MaxAngle);
    Turn(*Bone, Lerp(Quaternion::Identity(), allowedTurn, weight * Clamp01(totalWeight)) * Bone->Rotation());
}

} // namespace Engine
