#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class UiBlock;
class VirtualCamera;
} // namespace Engine

namespace Game {

class EnemyDetector;

/// Holds the virtual camera on its object just far enough from the fighter it follows for that one's whole weapon range
/// to fit across the screen, with that fighter in the middle of what the HUD along the top leaves in view.
class RangeFraming final : public Engine::Component {
public:
    float Pitch = 55.0f;         ///< Degrees down.
    float LeastHalfWidth = 7.0f; ///< Units shown to either side, however short the range.
    float RangeMargin = 0.5f;    ///< Units shown beyond the range.
    float Zoom = 1.0f;           ///< Multiplies the distance: below 1 for a close-up.
    /// The lowest block of the HUD along the top of the screen; without one the fighter is in the screen's middle.
    Engine::Ref<Engine::UiBlock> Overhead;

    /// Just ahead of the camera.
    int Order() const override { return -110; }

private:
    void Created() override;
    void LateUpdate() override;
    float WantedDistance() const;
    /// Units along the ground from the fighter to the point in the middle of the screen.
    float LeadFor(float distance) const;

    Engine::Ref<Engine::VirtualCamera> _camera;
    Engine::Ref<EnemyDetector> _detector;
    float _distance = 0.0f;
    float _distanceSpeed = 0.0f;
};

} // namespace Game
