#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Vector.h"
#include "engine/scene/Prefab.h"

namespace Engine {
class AnimatorController;
class Sprite;
} // namespace Engine

namespace Game {

class EquipmentDataSo;
class ProjectileDataSo;

/// One weapon at one evolution level.
class WeaponDataSoBase final : public Engine::Asset {
public:
    EquipmentDataSo* EquipmentData = nullptr;
    Engine::Sprite* WeaponIcon = nullptr;
    Engine::Prefab WeaponPrefab; ///< Its root holds a WeaponObjectBase.
    ProjectileDataSo* ProjectileData = nullptr;
    int FirePerMinute = 60; ///< At attack speed 1.
    float AttackRadius = 5.0f;
    int ProjectileCount = 1;
    /// A gun's range of yaws, in degrees. The others use x alone: the degrees between two kunai or two arrows, or the
    /// radius over which hammers scatter.
    Engine::Vector2 SpreadAngle;
    bool OverrideAnimator = false;
    const Engine::AnimatorController* Controller = nullptr;
    bool NotIK = false;
    bool LeftHandIK = false;
    bool RightHandIK = false;
    bool AimIK = true;
    bool HoldOnLeftHand = false;
    bool HoldOnRightHand = false;

    /// The same for all the evolutions of a weapon.
    int SubtypeID() const;
    /// Whether the model goes into the left hand's socket. A hand that the rig guides is not the one that holds.
    bool IsHeldInLeftHand() const { return RightHandIK || (NotIK && HoldOnLeftHand); }
};

} // namespace Game
