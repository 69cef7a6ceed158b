#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {
class HealthCore;
}

namespace Game {

class EnemyDetector;
class ResourceDetector;

/// On a fighter's root: puts the weapon away while the fighter gathers, and for good when it dies.
class WeaponActivator final : public Engine::Component {
public:
    Engine::Ref<Game::ResourceDetector> ResourceDetector;
    Engine::Ref<Game::EnemyDetector> EnemyDetector;
    std::vector<Engine::Ref<Engine::SceneObject>> WeaponParents;

private:
    void Enabled() override;
    void Started() override;
    void Disabled() override;
    void OnDetectionChanged();
    void OnOwnerDeath();
    void ShowWeapon(bool isShown);

    Engine::Ref<Torvelin::HealthCore> _healthCore;
};

} // namespace Game
