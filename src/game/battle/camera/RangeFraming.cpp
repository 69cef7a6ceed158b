#include "game/battle/camera/RangeFraming.h"

#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Time.h"
#include "game/battle/detection/EnemyDetector.h"

#include <algorithm>

using namespace Engine;

namespace Game {

namespace {

/// A wider screen shows more to the sides, and no less ahead.
constexpr float WIDEST_FITTED_ASPECT = 0.5f;
constexpr float SMOOTH_SECONDS = 0.7f;

} // namespace

void RangeFraming::Created() { _camera = GetComponent<VirtualCamera>(); }

void RangeFraming::LateUpdate()
{
    if (!_detector && _camera->Follow) {
        _detector = _camera->Follow->GetObject().GetComponentInChildren<EnemyDetector>();
    }
    const float wanted = WantedDistance();
    _distance = _distance > 0 ? SmoothDamp(_distance, wanted, _distanceSpeed, SMOOTH_SECONDS, Time::Delta()) : wanted;
    _camera->FollowOffset = Quaternion::Euler(Pitch, 0, 0) * Vector3::Forward() * -_distance;
}

float RangeFraming::WantedDistance() const
{
    const float halfWidth = std::max(LeastHalfWidth, _detector ? _detector->GetRange() + RangeMargin : 0.0f);
    const float aspect = std::min(Camera::Main()->Aspect(), WIDEST_FITTED_ASPECT);
    return Zoom * halfWidth / (std::tan(_camera->FieldOfView / 2 * DEG_TO_RAD) * aspect);
}

} // namespace Game
