#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "game/battle/gathering/IGatheringResource.h"

#include <array>
#include <span>
#include <vector>

namespace Game {

/// Knows the resources and chests that stand right in front of a fighter. It sits at the fighter's feet.
class ResourceDetector final : public Engine::Component {
public:
    static constexpr int DETECTION_FRAME_INTERVAL = 10;

    std::vector<Engine::Ref<IGatheringResource>> ResourcesInRange;
    Engine::Signal<> OnDetectionResultChanged; ///< After every scan, changed or not.
    float DetectionRadius = 3.0f;
    Engine::LayerMask DetectionLayerMask;
    float DotProductThreshold = 0.2f; ///< The cosine of the widest angle off the fighter's forward direction.

    /// Switches the scanning; the last result stays.
    void SetActive(bool isActive) { _isDetectorActive = isActive; }
    /// What the last scan touched, in front or not.
    std::span<const Engine::Ref<Engine::Collider>> GetCollidersBuffer() const;
    /// Near enough in height to be reached.
    bool IsLevelWith(Engine::Vector3 position) const;
    /// Level with the fighter and in the direction it faces.
    bool IsInFront(Engine::Vector3 position) const;

private:
    void Update() override;

    bool _isDetectorActive = true;
    std::array<Engine::Ref<Engine::Collider>, 5> _collidersBuffer;
    int _size = 0;
};

} // namespace Game
