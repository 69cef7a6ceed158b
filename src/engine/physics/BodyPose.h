#pragma once

#include "engine/core/Quaternion.h"

namespace Engine {

class Transform;

/// Where a body was after each of the last two physics steps. Its transform shows a blend of the two.
class BodyPose {
public:
    Vector3 Position() const { return _current.Position; }
    const Quaternion& Rotation() const { return _current.Rotation; }

    /// Starts afresh from where the transform is.
    void Reset(const Transform& transform);
    /// Takes over what someone else did to the transform since it was last shown, and tells whether there was any.
    bool AdoptChanges(const Transform& transform);
    /// Records the outcome of a step.
    void Advance(Vector3 position, const Quaternion& rotation);
    /// Puts the transform `fraction` of the way through the last step.
    void Show(Transform& transform, float fraction);

private:
    struct Pose {
        Vector3 Position;
        Quaternion Rotation;
    };

    Pose _previous;
    Pose _current;
    Pose _shown;
};

} // namespace Engine
