#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

class Animator;
class Rig;

/// A rule that turns bones after they were animated. It belongs to the nearest rig on or above its object.
class RigConstraint : public Component {
public:
    float Weight = 1.0f; ///< 0..1.

protected:
    /// Gives a bone a world rotation for this frame.
    void Turn(Transform& bone, const Quaternion& rotation);

private:
    friend class Rig;

    /// `weight` is above 0 and at most 1, and includes the rig's.
    virtual void Solve(float weight) = 0;

    void Created() override;

    Ref<Rig> _rig;
};

/// Solves its constraints every frame, after the animators and before the late hooks, in the order they were created.
class Rig final : public Component {
public:
    float Weight = 1.0f; ///< 0..1. The clips of the animator on or above this object scale it further.

    /// Solves the constraints. Every frame does this for an enabled rig.
    void Solve();

private:
    friend class RigConstraint;

    /// A bone's local rotation before and after a constraint turned it.
    struct TurnedBone {
        Ref<Transform> Bone;
        Quaternion Before;
        Quaternion After;
    };

    void Enabled() override;
    void Disabled() override;
    void UndoTurns();

    Ref<Animator> _animator;
    std::vector<Ref<RigConstraint>> _constraints;
    std::vector<TurnedBone> _turns;
};

} // namespace Engine
