#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Hovers a pet about the fighter it was created under.
class PetFollowCharacter final : public Engine::Component {
public:
    bool CanRotate = true; ///< Turns as the owner does; off while a skill aims.
    float FollowSpeed = 2.0f;
    float HoverSpeed = 2.0f; ///< Radians a second.
    float HoverDistance = 1.0f;
    float RotationSpeed = 5.0f;
    float YDistance = 0.0f; ///< Above the owner's feet.
    // How far to the side of the owner it keeps.
    float MaxDistance = 3.0f;
    float MinDistance = 1.0f;

    void RandomizeOffset();

private:
    void Started() override;
    void Update() override;

    Engine::Ref<Engine::Transform> _actorTransform;
    Engine::Vector3 _randomOffset;
    Engine::Vector3 _currentOffset;
};

} // namespace Game
