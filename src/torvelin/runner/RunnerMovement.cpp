/*
 * Moves a runner: ForwardMovement advances its object at a speed that a tween eases, while the
 * swerve listeners shift or turn theirs whenever the SwerveInput they are connected to fires.
 */
#include "torvelin/runner/RunnerMovement.h"

#include "engine/scene/Time.h"
#include "torvelin/runner/RunnerInput.h"

using namespace Engine;

namespace Torvelin {

namespace {

constexpr float SPEED_CHANGE_SECONDS = 0.5f;

} // namespace

void ForwardMovement::Update()
{
    if (_isMoving) {
        GetTransform().Translate(GetTransform().Forward() * (_currentSpeed * Time::Delta()));
    }
}

void ForwardMovement::StartMovement()
{
    _isMoving = true;
    ChangeSpeedTo(MoveSpeed * _currentMultiplier);
}

void ForwardMovement::StopMovement()
{
    // Update keeps moving the object until the speed has eased to 0, so it glides to a halt.
    ChangeSpeedTo(0.0f).OnComplete([this] { _isMoving = false; });
}

void ForwardMovement::SetSpeedMultiplier(float multiplier)
{
    _currentMultiplier = multiplier;
    ChangeSpeedTo(MoveSpeed * multiplier);
}

Tween ForwardMovement::ChangeSpeedTo(float speed)
{
    // Only one tween may write _currentSpeed at a time. The new one sets out from the speed
    // reached so far, so a change midway makes no jump.
    _speedChange.Kill();
    _speedChange =
        Tweens::Value(*this, _currentSpeed, speed, SPEED_CHANGE_SECONDS, [this](float now) { _currentSpeed = now; });
    return _speedChange;
}

void SwerveListener::Enabled()
{
    // Disabling leaves the connection in place, so without this a second enabling would connect
    // twice and double each swerve.
    SwerveController->OnSwerve.Disconnect(*this);
    SwerveController->OnSwerve.Connect(*this, &SwerveListener::Swerve);
}

void SwerveMovement::AddSwerveInput() { SwerveController = GetObject().GetOrAdd<SwerveInput>(); }

void SwerveMovement::Swerve(Vector2 delta)
{
    Transform& transform = GetTransform();
    const Vector3 position = transform.LocalPosition();
    float step = delta.X * SwerveSpeed * Time::Delta();
    if (Boundaries) {
        // With a limit of 4, a step of 1 from x 3.5 is cut to 0.5, and from x 5 even a step of 0
        // becomes -1.
        step = std::max(std::min(step, MaxXPosition - position.X), -MaxXPosition - position.X);
    }
    transform.SetLocalPosition(position + transform.Right() * step);
}

void SwerveRotation::Swerve(Vector2 delta)
{
    Transform& transform = GetTransform();
    transform.Rotate({0, delta.X * RotationFactor, 0});
    // Covers Delta * DampenSpeed of the way back: 0.4 of it for a frame of 0.02 s at 20.
    transform.SetRotation(Lerp(transform.Rotation(), Quaternion::Identity(), Time::Delta() * DampenSpeed));
}

} // namespace Torvelin
