/*
 * Keeps the outcomes of two physics steps and writes a blend of them to the transform. Show
 * remembers what it wrote, and AdoptChanges compares the transform with that to find changes made
 * by others, so it must run before Show overwrites them.
 */
#include "engine/physics/BodyPose.h"

#include "engine/scene/Transform.h"

namespace Engine {

void BodyPose::Reset(const Transform& transform)
{
    _shown = {transform.Position(), transform.Rotation()};
    _previous = _current = _shown;
}

bool BodyPose::AdoptChanges(const Transform& transform)
{
    const bool wasMoved = transform.Position() != _shown.Position;
    if (wasMoved) {
        // Setting both steps makes the body jump there instead of gliding from its old place.
        _previous.Position = _current.Position = _shown.Position = transform.Position();
    }
    const bool wasTurned = transform.Rotation() != _shown.Rotation;
    if (wasTurned) {
        _previous.Rotation = _current.Rotation = _shown.Rotation = transform.Rotation();
    }
    return wasMoved || wasTurned;
}

void BodyPose::Advance(Vector3 position, const Quaternion& rotation)
{
    _previous = _current;
    _current = {position, rotation};
}

void BodyPose::Show(Transform& transform, float fraction)
{
    // A body at rest leaves its transform alone, and with it everything that watches that.
    const Vector3 position = Lerp(_previous.Position, _current.Position, fraction);
    if (position != transform.Position()) {
        transform.SetPosition(position);
    }
    // Blending equal rotations could round to a slightly different one and disturb a resting
    // transform.
    const bool isTurning = _previous.Rotation != _current.Rotation;
    const Quaternion rotation = isTurning ? Lerp(_previous.Rotation, _current.Rotation, fraction) : _current.Rotation;
    if (rotation != transform.Rotation()) {
        transform.SetRotation(rotation);
    }
    // Read back from the transform, so that rounding inside it does not look like a change by
    // others.
    _shown = {transform.Position(), transform.Rotation()};
}

} // namespace Engine
