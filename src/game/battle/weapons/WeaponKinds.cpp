/*
 * Releases the projectiles of one shot for each kind of weapon. Guns, kunai and swords hand Shoot
 * a start and a direction, while bows and hammers hand Throw a landing point. Except for the
 * sword, the number of projectiles and their spread come from the weapon's data.
 */
#include "game/battle/weapons/WeaponKinds.h"

#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/weapons/WeaponDataSoBase.h"
#include "torvelin/extensions/Vector3Extensions.h"

namespace Game {

using namespace Engine;

namespace {

// Where each kind aims, from the target's feet.
constexpr Vector3 GUN_AIM_OFFSET{0, 1.5f, 0};
constexpr Vector3 KUNAI_AIM_OFFSET{0, 1.1f, 0};
constexpr Vector3 HAMMER_AIM_OFFSET{0, 1, 0};

constexpr float KUNAI_HEAD_START = 0.5f;

constexpr float FULL_DRAW = 100.0f;
constexpr float DRAW_DURATION = 0.3f;
constexpr float RELEASE_DURATION = 0.5f;

// The yaw is applied on the left, so it turns the aim about the vertical axis and keeps its pitch.
Quaternion Yawed(const Quaternion& aim, float degrees) { return Quaternion::Euler(0, degrees, 0) * aim; }

/// 0, +step, -step, +2 step, -2 step...
float FanAngle(int index, float step)
{
    // An even count leans to one side: four projectiles with a step of 10 cover -10 to 20.
    const int pair = (index + 1) / 2;
    return static_cast<float>(index % 2 == 1 ? pair : -pair) * step;
}

} // namespace

void GunObject::SpawnProjectile()
{
    const Vector3 muzzle = FirePoint->Position();
    const Quaternion aim = Quaternion::LookRotation(TargetPosition() + GUN_AIM_OFFSET - muzzle);
    for (int i = 0; i < Data->ProjectileCount; ++i) {
        Shoot(muzzle, Yawed(aim, Random::Range(Data->SpreadAngle.X, Data->SpreadAngle.Y)));
    }
    if (MuzzleFlash) {
        MuzzleFlash->Play();
    }
}

void KunaiWeaponObject::SpawnProjectile()
{
    const Vector3 hand = FirePoint->Position();
    const Quaternion aim = Quaternion::LookRotation(TargetPosition() + KUNAI_AIM_OFFSET - hand);
    for (int i = 0; i < Data->ProjectileCount; ++i) {
        // The negated step sends the second blade to the negative side: a spread of 15 gives 0,
        // -15, 15.
        const Quaternion rotation = Yawed(aim, FanAngle(i, -Data->SpreadAngle.X));
        // Each blade starts a little way along its own direction, so blades with different yaws
        // also start apart.
        Shoot(hand + rotation * Vector3::Forward() * KUNAI_HEAD_START, rotation);
    }
}

void SwordObject::SpawnProjectile() { Shoot(FirePoint->Position(), LevelAim()); }

void BowObject::Created() { _bowMesh = GetComponentInChildren<SkinnedMeshRenderer>(); }

void BowObject::SpawnProjectile()
{
    AnimateString();
    const Vector3 target = TargetPosition();
    const Quaternion aim = LevelAim();
    if (Data->ProjectileCount == 1) {
        Throw(aim, target);
        return;
    }

    const float distance = Distance(GetComponentInParent<ActorHealth>()->GetTransform().Position(), target);
    // The random sign decides on which side the second arrow goes, so an even count can lean
    // either way.
    const float step = Random::Range(0, 2) == 0 ? Data->SpreadAngle.X : -Data->SpreadAngle.X;
    for (int i = 0; i < Data->ProjectileCount; ++i) {
        const Quaternion rotation = Yawed(aim, FanAngle(i, step));
        const Vector3 landing = FirePoint->Position() + rotation * Vector3::Forward() * distance;
        // The level aim leaves this point at the height of the fire point, so it takes the
        // target's height instead.
        Throw(rotation, Torvelin::Vector3Extensions::WithY(landing, target.Y));
    }
}

void BowObject::AnimateString()
{
    if (!_bowMesh) {
        return;
    }
    // Draw and release last 0.8 seconds together. A faster next shot must stop them, or two
    // sequences would write the same blend shape.
    _bowMeshTweeSequence.Kill();
    SkinnedMeshRenderer& mesh = *_bowMesh;
    const float weight = mesh.GetBlendShapeWeight(0);
    const auto setDraw = [&mesh](float draw) { mesh.SetBlendShapeWeight(0, draw); };
    _bowMeshTweeSequence = Tweens::NewSequence(mesh)
                               .Append(Tweens::Value(mesh, weight, FULL_DRAW, DRAW_DURATION, setDraw))
                               .Append(Tweens::Value(mesh, weight, 0.0f, RELEASE_DURATION, setDraw));
}

void HammerObject::SpawnProjectile()
{
    const Vector3 center = TargetPosition() + HAMMER_AIM_OFFSET;
    const Quaternion aim = LevelAim();
    if (Data->ProjectileCount == 1) {
        Throw(aim, center);
        return;
    }

    for (int i = 0; i < Data->ProjectileCount; ++i) {
        // A spread of 3 scatters the hammers up to 3 units from the center. The circle's second
        // axis becomes Z, so the height does not change.
        const Vector2 scatter = Random::InsideUnitCircle() * Data->SpreadAngle.X;
        Throw(aim, center + Vector3(scatter.X, 0, scatter.Y));
    }
}

} // namespace Game
