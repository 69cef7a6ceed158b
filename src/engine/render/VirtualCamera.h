#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The shape of a camera's shaking at gains of 1.
class NoiseProfile final : public Asset {
public:
    Vector3 PositionAmplitude; ///< Units along the camera's axes.
    Vector3 RotationAmplitude; ///< Degrees of pitch, yaw and roll.
    float Frequency = 1.0f;    ///< Changes of direction a second.

    /// A quick shake along and about all three axes.
    static NoiseProfile& SixDimensionalShake();
};

/// Shakes the virtual camera on the same object.
class NoiseChannel final : public Component {
public:
    NoiseProfile* Profile = nullptr;
    float AmplitudeGain = 0.0f;
    float FrequencyGain = 0.0f;

    /// Moves the noise on by `seconds` and adds it to a pose.
    void Shake(float seconds, Vector3& position, Quaternion& rotation);

private:
    float _phase = 0.0f;
};

/// A camera position that follows and aims by itself. Late in each frame the enabled one of highest priority (the
/// newest among equals) moves the main camera, gliding over from the one before.
class VirtualCamera final : public Component {
public:
    /// Without one, the camera stays where its object is.
    Ref<Transform> Follow;
    /// Without one, the camera keeps its object's rotation.
    Ref<Transform> LookAt;
    Vector3 FollowOffset; ///< In world axes.
    Vector3 LookAtOffset; ///< In world axes.
    /// Roughly the seconds the camera lags behind both targets. It starts on the first target it gets.
    float Damping = 0.0f;
    float FieldOfView = 40.0f;
    int Priority = 0;
    float BlendTime = 0.8f; ///< Seconds to glide over from another virtual camera.

    /// The noise channel on the same object; empty when there is none.
    Ref<NoiseChannel> Noise() const { return GetComponent<NoiseChannel>(); }
    /// Drops the lag once, as after a teleport.
    void Snap();

    /// Ahead of whatever faces the camera or is placed by it.
    int Order() const override { return -100; }

private:
    /// A point that trails a target.
    struct Trail {
        Vector3 Point;
        Vector3 Velocity;
        bool IsPlaced = false;

        Vector3 Approach(Vector3 target, float damping);
    };

    void Enabled() override;
    void Disabled() override;
    void LateUpdate() override;

    void Track();
    void DriveMainCamera();

    Trail _body;
    Trail _aim;
};

} // namespace Engine
