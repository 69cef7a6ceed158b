#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class VirtualCamera;
}

namespace Game {

class EnemyDetector;

/// Holds the virtual camera on its object just far enough from the fighter it follows for that one's whole weapon range
/// to fit across the screen.
class RangeFraming final : public Engine::Component {
public:
    float Pitch = 55.0f;         ///< Degrees down.
    float LeastHalfWidth = 7.0f; ///< Units shown to either side, however short the range.
    float RangeMargin = 0.5f;    ///< Units shown beyond the range.
    float Zoom = 1.0f;           ///< Multiplies the distance: below 1 for a close-up.

    /// Just ahead of the camera.
    int Order() const override { return -110; }

private:
    void Created() override;
    void LateUpdate() override;
    float WantedDistance() const;

    Engine::Ref<Engine::VirtualCamera> _camera;
    Engine::Ref<EnemyDetector> _detector;
    float _distance = 0.0f;
    float _distanceSpeed = 0.0f;
};

} // namespace Game
