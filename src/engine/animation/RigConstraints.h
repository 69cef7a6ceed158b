#pragma once

#include "engine/animation/Rig.h"

namespace Engine {

/// Bends a limb of two bones so that its tip reaches a target, or points at one that is too far.
class TwoBoneIKConstraint final : public RigConstraint {
public:
    Ref<Transform> Root; ///< The upper arm.
    Ref<Transform> Mid;  ///< The lower arm.
    Ref<Transform> Tip;  ///< The hand.
    Ref<Transform> Target;
    Ref<Transform> Hint;               ///< Optional: the elbow bends towards it.
    float TargetRotationWeight = 1.0f; ///< 0..1: how far the tip takes on the target's rotation.

private:
    void Solve(float weight) override;
};

/// Turns a bone so that one of its axes points at the weighted mean direction of its sources.
class MultiAimConstraint final : public RigConstraint {
public:
    struct Source {
        Ref<Transform> Target;
        float Weight = 1.0f;
    };

    Ref<Transform> Bone;
    Vector3 AimAxis = Vector3::Forward(); ///< In the bone's own space.
    std::vector<Source> Sources;
    float MaxAngle = 180.0f; ///< Degrees the bone may turn away from its animated pose.

private:
    void Solve(float weight) override;
};

} // namespace Engine
