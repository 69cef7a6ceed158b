#include "game/battle/camera/RangeFraming.h"

#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiQueries.h"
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
    const Vector3 lead = Vector3::Forward() * LeadFor(_distance);
    _camera->FollowOffset = Quaternion::Euler(Pitch, 0, 0) * Vector3::Forward() * -_distance + lead;
    _camera->LookAtOffset = lead;
}

float RangeFraming::LeadFor(float distance) const
{
    if (!Overhead || !Overhead->GetObject().IsActiveInHierarchy()) {
        return 0.0f;
    }
    // The covered share of the screen's height, as a distance below the middle in -1..1 of the view.
    const float height = Application::Current().ScreenSize().Y;
    const float below = std::clamp(1.0f - UiQueries::ScreenRect(*Overhead).Min.Y / height, 0.0f, 1.0f);
    // A point that far behind the middle along the ground is seen that far below it:
    // lead sin(pitch) = below tan(fov / 2) (distance - lead cos(pitch)).
    const float lens = below * std::tan(_camera->FieldOfView / 2 * DEG_TO_RAD);
    const float pitch = Pitch * DEG_TO_RAD;
    return lens * distance / (std::sin(pitch) + lens * std::cos(pitch));
}

float RangeFraming::WantedDistance() const
{
    const float halfWidth = std::max(LeastHalfWidth, _detector ? _detector->GetRange() + RangeMargin : 0.0f);
    const float aspect = std::min(Camera::Main()->Aspect(), WIDEST_FITTED_ASPECT);
    return Zoom * halfWidth / (std::tan(_camera->FieldOfView / 2 * DEG_TO_RAD) * aspect);
}

} // namespace Game
