#pragma once

#include "engine/tween/Tween.h"
#include "game/battle/weapons/WeaponObjectBase.h"

namespace Engine {
class ParticleSystem;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Game {

/// Shoots at the chest, each bullet with a random yaw.
class GunObject final : public WeaponObjectBase {
public:
    Engine::Ref<Engine::ParticleSystem> MuzzleFlash;

    void SpawnProjectile() override;
};

/// Throws an even fan of blades.
class KunaiWeaponObject final : public WeaponObjectBase {
public:
    void SpawnProjectile() override;
};

/// Sends one level slash.
class SwordObject final : public WeaponObjectBase {
public:
    void SpawnProjectile() override;
};

/// Lobs a fan of arrows, the first onto the target. Its projectile must be a TrajectoryMoveProjectile.
class BowObject final : public WeaponObjectBase {
public:
    void SpawnProjectile() override;

private:
    void Created() override;
    void AnimateString();

    Engine::Ref<Engine::SkinnedMeshRenderer> _bowMesh;
    Engine::Tween _bowMeshTweeSequence;
};

/// Lobs one hammer onto the target, or several round it. Its projectile must be a TrajectoryMoveProjectile.
class HammerObject final : public WeaponObjectBase {
public:
    void SpawnProjectile() override;
};

} // namespace Game
