/*
 * Turns an object by its speed times the frame's time: 90 degrees a second over 0.1 seconds gives
 * 9 degrees.
 */
#include "engine/effects/Spin.h"

#include "engine/scene/Time.h"

namespace Engine {

void Spin::Update()
{
    Transform& transform = GetTransform();
    const Quaternion turn = Quaternion::AngleAxis(DegreesPerSecond * Time::Delta(), Axis);
    if (UsesWorldAxis) {
        // Normalizing each frame keeps rounding errors from piling up in the rotation.
        transform.SetRotation((turn * transform.Rotation()).Normalized());
    } else {
        transform.SetLocalRotation((transform.LocalRotation() * turn).Normalized());
    }
}

} // namespace Engine
