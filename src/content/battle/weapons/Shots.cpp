/*
 * Builds the prefabs of the projectiles and of the mark where a lobbed one will land. A shot is
 * made of two halves, one that moves it and one that decides what it hits, and AddHalves picks the
 * pair by the weapon's kind. ShotTemplate then adds the look, finds both halves again through
 * their base classes and gives them their shared data. A new kind therefore needs one component of
 * each base.
 */
#include "content/battle/BattleShared.h"
#include "content/battle/weapons/CombatTexts.h"
#include "content/battle/weapons/WeaponTemplates.h"
#include "content/effects/Particles.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Spin.h"
#include "engine/physics/Collider.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Model.h"
#include "game/battle/indicators/Indicators.h"
#include "game/battle/projectiles/AreaHitProjectiles.h"
#include "game/battle/projectiles/ProjectileDataSo.h"
#include "game/battle/projectiles/ProjectileObjectBase.h"
#include "game/battle/projectiles/RayHitProjectiles.h"
#include "game/battle/projectiles/TrajectoryMoveProjectile.h"

#include "engine/assets/Wanted.h"
using namespace Engine;
using namespace Game;

namespace Content {

namespace {

const Wanted<Material> DANGER_CIRCLE{"DangerCircle", "materials/standard.json", "the danger circles"};

/// Shots fly at chest height, while a fighter asks about the danger at its feet.
constexpr float DANGER_HALF_HEIGHT = 2.0f;
/// A level slash must still meet a fighter who stands on a ramp.
constexpr float SLASH_HEIGHT = 2.4f;
/// A hammer's mark is laid at chest height, and has to reach the ground.
constexpr float LANDING_MARK_DEPTH = 5.0f;
constexpr float HAMMER_SPIN = 900.0f;

// Half sizes, as used for the danger area: a HitRadius of 0.5 gives a path 1 wide and 4 high. The
// depth is 0, as this is a flat cross-section of the path.
Vector3 DangerHalfExtents(const WeaponDesign& design) { return {design.HitRadius, DANGER_HALF_HEIGHT, 0.0f}; }

void AddRayHit(SceneObject& root, const WeaponDesign& design)
{
    auto& hit = root.Add<RaycastHitProjectile>();
    hit.HalfExtents = DangerHalfExtents(design);
    hit.CheckHitOnSpawn = true;
}

// Takes the place of DirectionalMoveProjectile for a kunai. Each Vector2 holds a range and not a
// direction.
void AddWeave(SceneObject& root, const WeaponDesign& design)
{
    auto& move = root.Add<SinMoveProjectile>();
    move.AmplitudeRange = design.WeaveAmplitude;
    move.FrequencyRange = design.WeaveFrequency;
}

// The collider takes full sizes, hence the doubling: a HitRadius of 0.6 gives a slash 1.2 wide,
// the same width as the danger area's half extent of 0.6 describes.
void AddSlashHit(SceneObject& root, const WeaponDesign& design)
{
    root.Add<BoxCollider>(Vector3(2.0f * design.HitRadius, SLASH_HEIGHT, design.SlashDepth)).SetTrigger(true);
    root.Add<TriggerHitProjectile>().HalfExtents = DangerHalfExtents(design);
}

// The hit half comes first, because the move half is given a reference to it, once as the general
// behaviour and once as the radius hit.
void AddLob(SceneObject& root, const WeaponDesign& design, const Prefab& landingMark)
{
    auto& hit = root.Add<RadiusHitProjectile>();
    hit.HitRadius = design.HitRadius;

    auto& move = root.Add<TrajectoryMoveProjectile>();
    move.JumpPower = design.ArcHeight;
    move.HitBehaviour = hit;
    move.RadiusHitProjectile = hit;
    move.Indicator = landingMark;
}

// Each case adds the projectile object, one move half and one hit half. The landing mark matters
// only to the bow and the hammer.
void AddHalves(SceneObject& root, const WeaponDesign& design, const Prefab& landingMark)
{
    switch (design.Kind) {
    case WeaponKind::Gun:
        root.Add<BulletObject>();
        root.Add<DirectionalMoveProjectile>();
        AddRayHit(root, design);
        break;
    case WeaponKind::Kunai:
        root.Add<KunaiObject>();
        AddWeave(root, design);
        AddRayHit(root, design);
        break;
    case WeaponKind::Sword:
        root.Add<SwordPrjObj>();
        root.Add<DirectionalMoveProjectile>();
        AddSlashHit(root, design);
        break;
    case WeaponKind::Bow:
        root.Add<ArrowObject>();
        AddLob(root, design, landingMark);
        break;
    case WeaponKind::Hammer:
        root.Add<HammerPrjObj>();
        AddLob(root, design, landingMark);
        break;
    }
}

// The scale is set on the model alone, so the trail and the hit sizes on the root stay as the
// design gives them.
void AddLook(SceneObject& root, const WeaponDesign& design)
{
    SceneObject& model = design.ShotModel->Instantiate(root);
    model.GetTransform().SetLocalScale(design.ShotScale);
    // Goes by the model's node and not by the weapon's kind: a model without a "Spinner" simply
    // does not spin. At 900 degrees a second it makes two and a half turns, around the node's own
    // right axis.
    if (const Ref<SceneObject> spinner = model.FindChild("Spinner")) {
        auto& spin = spinner->Add<Spin>();
        spin.Axis = Vector3::Right();
        spin.UsesWorldAxis = false;
        spin.DegreesPerSecond = HAMMER_SPIN;
    }

    auto& trail = root.AddChild("Trail").Add<ParticleSystem>();
    trail.Effect = design.Trail;
    trail.Tint = design.Color;
}

} // namespace

Prefab ShotTemplate(const WeaponDesign& design, ProjectileDataSo& data, const Prefab& landingMark)
{
    // The design and the mark are copied, but the data is held by reference and must outlive the
    // prefab. In return, values written to it after this call still reach the shots.
    return Prefab(data.AssetName, [design, &data, landingMark](SceneObject& root) {
        root.Layer = Layer::PROJECTILE;
        AddHalves(root, design, landingMark);
        AddLook(root, design);
        // Works only after AddHalves, since neither lookup is tested for null.
        root.GetComponent<ProjectileMoveBehaviour>()->Data = &data;

        ProjectileHitBehaviour& hit = *root.GetComponent<ProjectileHitBehaviour>();
        hit.Data = &data;
        hit.DamageMultiplier = design.DamageMultiplier;
        hit.HitParticle = PooledParticles(design.HitEffect->AssetName);
        GiveDamageNumbers(hit);
    });
}

Prefab LandingMarkTemplate()
{
    return Prefab("LandingMark", [](SceneObject& root) {
        auto& projector = root.Add<DecalProjector>();
        projector.SetMaterial(DANGER_CIRCLE.Get());
        projector.Size.Z = LANDING_MARK_DEPTH;
        root.Add<CircleIndicator>().Projector = projector;
    });
}

} // namespace Content
