#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {
class IntRef;
}

namespace Game {

class ActorAnimatorController;
class BattleStatHolder;
class BattleStatsController;
class BattleStatSo;
class BotEquipmentHolder;
class EnemyDetector;
class IMovableActor;
class LocomotionAnimations;
class StatControllerCore;
class WeaponDataSoBase;
class WeaponEvolutionLibrary;
class WeaponObjectBase;

/// Puts a fighter's equipped weapon in its hand shortly after it starts, and swaps in the next evolution at each level
/// of the in-battle damage stat.
class WeaponSpawner final : public Engine::Component {
public:
    Engine::Signal<> OnWeaponChanged;
    WeaponDataSoBase* CurrentWeapon = nullptr;
    Engine::Ref<WeaponObjectBase> CurrentWeaponObject;
    Engine::Ref<BattleStatsController> BattleStats;
    BattleStatSo* WeaponBattleStat = nullptr;
    WeaponEvolutionLibrary* WeaponLibrary = nullptr;
    // A new weapon destroys everything else in its socket.
    Engine::Ref<Engine::Transform> GunParentLeft;
    Engine::Ref<Engine::Transform> GunParentRight;
    Engine::Ref<LocomotionAnimations> LocomotionAnimationsController;
    WeaponDataSoBase* FallbackWeapon = nullptr;         ///< When nothing of AllWeapons is equipped.
    std::vector<WeaponDataSoBase*> AllWeapons;          ///< The first evolution of each.
    Torvelin::IntRef* CurrentWeaponSubtypeId = nullptr; ///< Optional; the HUD follows it, so only the player sets it.
    bool OverrideInventory = false;                     ///< Takes a bot's equipment in place of the player's.
    Engine::Ref<Game::BotEquipmentHolder> BotEquipmentHolder; ///< Without one, a bot holds the fallback.
    Engine::Ref<EnemyDetector> Detector;
    Engine::Ref<ActorAnimatorController> AnimatorController;
    Engine::Ref<StatControllerCore> StatController;

    void SpawnWeapon(WeaponDataSoBase& data);
    void UpdateAnimator(const WeaponDataSoBase& data, WeaponObjectBase& weapon);

private:
    void Created() override;
    void Enabled() override;
    void Started() override;
    void Disabled() override;
    int EquippedSubtypeId() const;
    void SpawnInitialWeapon();
    void OnWeaponLevelUp();

    int _equippedWeaponSubtypeId = -1;
    Engine::Ref<BattleStatHolder> _battleStatHolder;
    Engine::Ref<IMovableActor> _movement;
};

} // namespace Game
