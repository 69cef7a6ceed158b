#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class MultiAimConstraint;
}

namespace Game {

class EnemyDetector;
class IMovableActor;

/// What a fighter's arms aim at: it sits on the closest enemy, and eases the aim off when there is nothing to shoot.
class WeaponAim final : public Engine::Component {
public:
    static constexpr float ANIMATION_SMOOTH_TIME = 15.0f; ///< The share of the remaining way gone in a second.

    Engine::Ref<EnemyDetector> Detector;
    std::vector<Engine::Ref<Engine::MultiAimConstraint>> AimConstraints;
    Engine::Vector3 AimFollowOffset{0, 1, 0};

    /// Takes the constraints' present weights as those of a full aim. Wire it to the weapon change that sets them.
    void Initial();

private:
    void Started() override;
    void Update() override;

    Engine::Ref<IMovableActor> _movement;
    std::vector<float> _aimWeights;
    bool _isInitialized = false;
};

} // namespace Game
