#pragma once

#include "engine/scene/Component.h"
#include "game/battle/dodging/ProjectileInfo.h"

namespace Torvelin {
class SfxPlayer;
}

namespace Game {

class EnemyDetector;
class FireProcess;
class IMovableActor;
class LocomotionAnimations;
class ProjectileObjectBase;
class StatControllerCore;
class WeaponDataSoBase;

/// The weapon in a fighter's hand: it fires by itself at the closest enemy while the fighter stands still.
/// Until Init it is only a model.
class WeaponObjectBase : public Engine::Component, public IDodgeNotifier {
public:
    WeaponDataSoBase* Data = nullptr;
    Engine::Ref<Engine::Transform> LeftHandIKPos;
    Engine::Ref<Engine::Transform> LeftHandHintIKPos;
    Engine::Ref<Engine::Transform> RightHandIKPos;
    Engine::Ref<Engine::Transform> RightHandHintIKPos;
    Engine::Ref<FireProcess> ProcessController;
    Engine::Ref<Engine::Transform> FirePoint;
    Engine::Ref<Torvelin::SfxPlayer> FireSfxPlayer;
    Engine::Ref<EnemyDetector> Detector;
    Engine::Ref<IMovableActor> Movement;
    Engine::Ref<LocomotionAnimations> AnimatorController;

    void Init(WeaponDataSoBase& data, Engine::Ref<EnemyDetector> detector, Engine::Ref<IMovableActor> movement,
              Engine::Ref<LocomotionAnimations> animatorController, Engine::Ref<StatControllerCore> statControllerCore);
    void NotifyActors(const std::shared_ptr<ProjectileInfo>& info) override;
    /// Releases all the projectiles of one shot.
    virtual void SpawnProjectile() = 0;

protected:
    /// The closest enemy, or where the last one was found.
    Engine::Vector3 TargetPosition() const;
    /// From the fire point towards the target, without pitch.
    Engine::Quaternion LevelAim() const;
    /// One projectile that flies the way it faces.
    void Shoot(Engine::Vector3 position, const Engine::Quaternion& rotation);
    /// One projectile that arcs from the fire point to `landing`.
    void Throw(const Engine::Quaternion& rotation, Engine::Vector3 landing);

private:
    void Enabled() override;
    void Disabled() override;
    void Update() override;
    void UpdateFireRate();
    void TryActiveFire();
    void Fire();
    void FireConfirmed();
    Engine::Ref<ProjectileObjectBase> Launch(Engine::Vector3 position, const Engine::Quaternion& rotation) const;

    Engine::Ref<StatControllerCore> _statControllerCore;
};

} // namespace Game
