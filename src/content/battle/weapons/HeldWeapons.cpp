/*
 * Builds the weapon that a character holds, as a prefab made from a WeaponDesign. The model goes
 * in first, then the component for the weapon's kind, which looks up named nodes in that model,
 * and last the parts that all kinds share. RequiredNodes names the same nodes, so that a model can
 * be checked at loading instead of failing when a weapon is built.
 */
#include "content/audio/Sounds.h"
#include "content/battle/weapons/WeaponTemplates.h"
#include "content/effects/Particles.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/animation/BowIKAnimation.h"
#include "game/battle/weapons/FireProcess.h"
#include "game/battle/weapons/GunLaserController.h"
#include "game/battle/weapons/WeaponKinds.h"
#include "torvelin/audio/SfxPlayer.h"

#include "engine/assets/Wanted.h"
using namespace Engine;
using namespace Game;

namespace Content {

namespace {

const Wanted<Material> BEAM{"Beam", "materials/standard.json", "the aiming beam"};
const Wanted<ParticleEffect> MUZZLE_FLASH{"effects/combat/MuzzleFlash.json", "the guns"};

constexpr std::string_view MUZZLE = "Muzzle";
constexpr std::string_view LEFT_GRIP = "LeftHandGrip";
constexpr std::string_view LEFT_HINT = "LeftHandHint";
constexpr std::string_view RIGHT_GRIP = "RightHandGrip";
constexpr std::string_view RIGHT_HINT = "RightHandHint";

/// Where the bows' models have the middle of their string.
constexpr Vector3 STRING_AT_REST{0, 0, -0.17f};
// Twice as far back along the local Z axis as at rest, so a full draw moves the hand by 0.17.
constexpr Vector3 STRING_DRAWN{0, 0, -0.34f};

constexpr float LASER_WIDTH = 0.14f;
/// The muzzle is about so far ahead of the fighter, from whom the range is measured.
constexpr float MUZZLE_REACH = 1.0f;

// Hangs the beam from the muzzle, so it moves with the gun. It fades to nothing at its far end,
// because the end colour is the start colour with an alpha of 0.
void AddLaser(SceneObject& muzzle, const WeaponDesign& design)
{
    auto& line = muzzle.AddChild("Laser").Add<LineRenderer>();
    line.SetMaterial(BEAM.Get());
    line.StartWidth = LASER_WIDTH;
    line.EndWidth = LASER_WIDTH;
    line.StartColor = Color(1.0f, 0.15f, 0.15f, 0.8f);
    line.EndColor = line.StartColor.WithAlpha(0.0f);

    auto& laser = line.GetObject().Add<GunLaserController>();
    laser.Line = line;
    // The beam starts at the muzzle but the range starts at the fighter: a range of 12 gives a
    // beam of 11, and both end at the same place.
    laser.MaxDistance = design.Range - MUZZLE_REACH;
}

// The left hand's grip and hint come from the model's nodes, matching SetGrip, which turns on
// left-hand IK for guns. Only a gun in battle gets the laser.
WeaponObjectBase& AddGun(SceneObject& root, const WeaponDesign& design, bool isInBattle)
{
    auto& gun = root.Add<GunObject>();
    gun.LeftHandIKPos = root.RequireChild(LEFT_GRIP).GetTransform();
    gun.LeftHandHintIKPos = root.RequireChild(LEFT_HINT).GetTransform();

    SceneObject& muzzle = root.RequireChild(MUZZLE);
    gun.MuzzleFlash = AddParticles(muzzle, MUZZLE_FLASH);
    gun.MuzzleFlash->Tint = design.Color;
    if (isInBattle) {
        AddLaser(muzzle, design);
    }
    return gun;
}

// The bow's grip node serves twice: the right hand follows it, and the draw animation has it as
// its target. So the hand goes along with the string.
WeaponObjectBase& AddBow(SceneObject& root)
{
    auto& bow = root.Add<BowObject>();
    bow.RightHandIKPos = root.RequireChild(RIGHT_GRIP).GetTransform();
    bow.RightHandHintIKPos = root.RequireChild(RIGHT_HINT).GetTransform();

    auto& draw = root.Add<BowIKAnimation>();
    // Inactive children are searched too, so a hidden model still yields its renderer.
    draw.SkinnedMeshRenderer = root.GetComponentInChildren<SkinnedMeshRenderer>(Inactive::Include);
    draw.IKTarget = bow.RightHandIKPos;
    draw.IKTargetPositions = {STRING_AT_REST, STRING_DRAWN};
    return bow;
}

// The switch names each kind and has no default. Kunai leaves it by break to reach the last
// return, which gives the function a result on every path.
WeaponObjectBase& AddWeaponOfKind(SceneObject& root, const WeaponDesign& design, bool isInBattle)
{
    switch (design.Kind) {
    case WeaponKind::Gun:
        return AddGun(root, design, isInBattle);
    case WeaponKind::Bow:
        return AddBow(root);
    case WeaponKind::Sword:
        return root.Add<SwordObject>();
    case WeaponKind::Hammer:
        return root.Add<HammerObject>();
    case WeaponKind::Kunai:
        break;
    }
    return root.Add<KunaiWeaponObject>();
}

} // namespace

// Keep this in step with AddGun and AddBow. The muzzle is needed by all kinds, because
// HeldWeaponTemplate takes the fire point from it.
std::vector<std::string_view> RequiredNodes(WeaponKind kind)
{
    if (kind == WeaponKind::Gun) {
        return {MUZZLE, LEFT_GRIP, LEFT_HINT};
    }
    if (kind == WeaponKind::Bow) {
        return {MUZZLE, RIGHT_GRIP, RIGHT_HINT};
    }
    return {MUZZLE};
}

Prefab HeldWeaponTemplate(const WeaponDesign& design)
{
    // The design is copied into the prefab, since the caller's own may be a local that is gone
    // when a weapon is built.
    return Prefab("Weapon", [design](SceneObject& root) {
        // The menu's character holds the same template, much nearer the camera.
        const bool isInBattle = static_cast<bool>(root.GetComponentInParent<ActorHealth>());
        // Has to come before AddWeaponOfKind, which requires nodes of this model below the root.
        design.Model->AddTo(root, isInBattle ? Viewing::Afar : Viewing::CloseUp);

        WeaponObjectBase& weapon = AddWeaponOfKind(root, design, isInBattle);
        weapon.ProcessController = root.Add<FireProcess>();
        weapon.FirePoint = root.RequireChild(MUZZLE).GetTransform();
        weapon.FireSfxPlayer = AddWorldSfx(root, design.Sound);
    });
}

} // namespace Content
