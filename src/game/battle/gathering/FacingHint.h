#pragma once

#include "engine/scene/Component.h"

namespace Game {

class EnemyDetector;
class IMovableActor;
class ResourceDetector;

/// Tells a player who waits beside a resource or a chest with their back or side to it that the tool only hits what
/// they face.
class FacingHint final : public Engine::Component {
public:
    static constexpr float STALL_SECONDS = 1.0f; ///< Standing still beside it before the hint shows.

    Engine::Ref<ResourceDetector> Detector;
    Engine::Ref<EnemyDetector> EnemyDetectorRef;
    Engine::Ref<Engine::SceneObject> Hint;

private:
    void Started() override;
    void Update() override;
    void Disabled() override;

    /// Some resource of the last scan is close by and level with the fighter, none is in front, and nothing else keeps
    /// the tool away.
    bool IsBesideResourceOutOfView() const;

    Engine::Ref<IMovableActor> _movement; ///< The fighter's, above this object.
    float _stalledSeconds = 0.0f;
};

} // namespace Game
