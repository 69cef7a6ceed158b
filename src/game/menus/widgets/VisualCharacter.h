#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class AnimatorController;
} // namespace Engine

namespace Game {

class ActorAnimatorController;
class WeaponDataSoBase;
class WeaponObjectBase;

/// The character in the menu, who holds whichever weapon is equipped.
class VisualCharacter final : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> GunParentLeft;
    Engine::Ref<Engine::Transform> GunParentRight;
    std::vector<Engine::Ref<WeaponObjectBase>> WorldVisuals; ///< Children of the two parents.
    std::vector<WeaponDataSoBase*> AllWeapons;               ///< The first for an item is the one shown.
    Engine::Ref<ActorAnimatorController> AnimatorController;
    const Engine::AnimatorController* DefaultAnimatorController = nullptr; ///< For empty hands.

    void UpdateAnimator(const WeaponDataSoBase& data, WeaponObjectBase& weapon);

private:
    void Started() override;

    void ShowWeapon();
    Engine::Ref<WeaponObjectBase> FindEquippedModel() const;

    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Game
