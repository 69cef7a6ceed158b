/*
 * Reads weapons.json into the library of weapon evolutions. For each weapon, ReadFamily takes what
 * its evolutions share, ReadEvolution defines a projectile asset and a weapon asset for each
 * evolution, and ReadWeapon files the finished list under the equipment's subtype. The shared
 * assets object collects the results, so LoadWeapons creates the library in it before it reads the
 * file. Once all weapons are in, it checks that the equipment catalogue is covered and sets the
 * fallback weapon.
 */
#include "content/battle/weapons/Weapons.h"

#include "content/battle/BattleShared.h"
#include "content/battle/weapons/WeaponTemplates.h"
#include "content/files/ValueReaders.h"
#include "content/wiring/Wiring.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Static.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"
#include "game/battle/projectiles/ProjectileDataSo.h"
#include "game/battle/stats/WeaponEvolutionLibrary.h"
#include "game/battle/weapons/WeaponDataSoBase.h"
#include "game/progression/equipment/EquipmentDataSo.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

/// What the weapon's holder does on its clips' events: a shot leaves, a pile takes a hit.
const std::vector<StateEvent> FIGHTER_EVENTS{{"Shoot", "OnShoot"}, {"Gather", "Hit"}};
/// Times the size of the shot's model.
constexpr Bounds<float> SHOT_SCALE{0.05f, 20.0f};
/// Shots a minute, at most one a frame.
constexpr Bounds<int> FIRE_PER_MINUTE{1, 3600};
/// The projectiles of one shot, each taken from the pool.
constexpr Bounds<int> SHOTS_AT_ONCE{1, 50};

// Its Evolutions pointer must be set before ReadWeapon or the catalogue check runs, as both call
// through it.
Static<WeaponAssets> assets;

/// What the evolutions of one weapon have in common.
struct Family {
    // May be null after reading. ReadWeapon then leaves the weapon out of the library.
    EquipmentDataSo* Equipment = nullptr;
    const AnimatorController* Controller = nullptr;
    float Speed = 0.0f;
    float LifeTime = 0.0f;
    WeaponDesign Design;
};

// These two kinds fly in an arc and burst on landing, so they need an ArcHeight.
bool IsLobbed(WeaponKind kind) { return kind == WeaponKind::Bow || kind == WeaponKind::Hammer; }

// Reads the flight values only for the kind that uses them and leaves the others at zero: a sword
// has a SlashDepth but no ArcHeight or weave.
Family ReadFamily(const AssetNode& node)
{
    Family family{.Equipment = node["Equipment"].Reference<EquipmentDataSo>(),
                  .Controller = ReadControllerWith(node["Controller"], FIGHTER_EVENTS),
                  .Speed = ReadFloat(node["Speed"], SPEED),
                  .LifeTime = ReadFloat(node["LifeTime"], SHOT_LIFETIME),
                  .Design = {}};
    // A null reference passes this check, which is only about equipment of the wrong type.
    node["Equipment"].Check(!family.Equipment || family.Equipment->Type == EquipmentType::Weapon, "a weapon");

    WeaponDesign& design = family.Design;
    design.Kind = node["Kind"].Enum<WeaponKind>();
    design.Trail = node["Trail"].Reference<ParticleEffect>();
    design.HitEffect = node["HitEffect"].Reference<ParticleEffect>();
    design.ShotScale = ReadFloat(node["ShotScale"], SHOT_SCALE);
    if (IsLobbed(design.Kind)) {
        design.ArcHeight = ReadFloat(node["ArcHeight"], SOME_REACH);
    } else if (design.Kind == WeaponKind::Kunai) {
        design.WeaveAmplitude = node["WeaveAmplitude"].Vector2();
        design.WeaveFrequency = node["WeaveFrequency"].Vector2();
    } else if (design.Kind == WeaponKind::Sword) {
        design.SlashDepth = ReadFloat(node["SlashDepth"], SOME_REACH);
    }
    return family;
}

/// As the clips hold it: a gun is steadied by the left hand, a bow drawn by the right, and the rest swung in one.
void SetGrip(WeaponDataSoBase& weapon, WeaponKind kind)
{
    // Exactly one of LeftHandIK, RightHandIK and NotIK ends up true. A gun gets the left hand and
    // aiming, a bow the right hand, and a sword, hammer or kunai gets NotIK and is held in the
    // right hand.
    weapon.LeftHandIK = kind == WeaponKind::Gun;
    weapon.RightHandIK = kind == WeaponKind::Bow;
    weapon.AimIK = weapon.LeftHandIK;
    weapon.NotIK = !weapon.LeftHandIK && !weapon.RightHandIK;
    weapon.HoldOnRightHand = weapon.NotIK;
}

// Besides the nodes for its kind, a held model needs a partner under the name that BackModelName
// gives. A null model skips that test, so its name is never read.
const Model* ReadHeldModel(const AssetNode& node, WeaponKind kind)
{
    const Model* model = ReadModelWith(node, RequiredNodes(kind));
    node.Check(!model || Assets::Find<Model>(BackModelName(model->AssetName)) != nullptr,
               "a weapon with a model for the back");
    return model;
}

// Starts from a copy of the family's design, so what one evolution fills in does not leak into the
// next.
WeaponDataSoBase& ReadEvolution(const AssetNode& node, const Family& family, const Prefab& landingMark)
{
    WeaponDesign design = family.Design;
    design.Model = ReadHeldModel(node["Model"], design.Kind);
    design.ShotModel = node["Shot"].Reference<Model>();
    design.Color = node["Color"].Color();
    design.Sound = node["Sound"].Enum<Torvelin::SoundEffects>();
    design.Range = ReadFloat(node["Range"], SOME_REACH);
    // Counts for each projectile: with a Damage of 0.4 and a Count of 5, a shot that lands in full
    // deals 2.0 times the damage.
    design.DamageMultiplier = node["Damage"].PositiveFloat();
    design.HitRadius = ReadFloat(node["HitRadius"], SOME_REACH);

    // The name in "Shot" serves both the model and the projectile data, just as the name in
    // "Model" below serves the held model, the weapon data and the icon.
    auto& shot = node["Shot"].Define<ProjectileDataSo>(node["Shot"].Text());
    // The template keeps a reference to the data, so the speed and lifetime set after it still
    // count.
    shot.Prefab = ShotTemplate(design, shot, landingMark);
    shot.Speed = family.Speed;
    shot.LifeTime = family.LifeTime;
    shot.CollisionMask = Mask::SHOT_TARGETS;

    auto& weapon = node["Model"].Define<WeaponDataSoBase>(node["Model"].Text());
    weapon.EquipmentData = family.Equipment;
    weapon.WeaponIcon = Assets::Find<Sprite>(weapon.AssetName);
    weapon.WeaponPrefab = HeldWeaponTemplate(design);
    weapon.ProjectileData = &shot;
    weapon.FirePerMinute = ReadInt(node["PerMinute"], FIRE_PER_MINUTE);
    // The same range that sets the length of a gun's laser.
    weapon.AttackRadius = design.Range;
    weapon.ProjectileCount = ReadInt(node["Count"], SHOTS_AT_ONCE);
    weapon.SpreadAngle = node["Spread"].Vector2({});
    weapon.OverrideAnimator = true;
    weapon.Controller = family.Controller;
    SetGrip(weapon, design.Kind);
    return weapon;
}

// Evolutions keep the order of the file, and the first one is also listed in FirstEvolutions, from
// which the fallback must come.
void ReadWeapon(const AssetNode& node, const Prefab& landingMark)
{
    const Family family = ReadFamily(node);
    WeaponEvolutionData evolutions;
    for (const AssetNode& evolution : node["Evolutions"].Items()) {
        evolutions.Weapons.push_back(&ReadEvolution(evolution, family, landingMark));
    }
    // The check stands first so that an empty list is tested even when the equipment is missing.
    // In either case nothing is added to the library.
    if (!node["Evolutions"].Check(!evolutions.Weapons.empty(), "at least one evolution") || !family.Equipment) {
        return;
    }
    evolutions.SubTypeID = family.Equipment->SubtypeID;
    // Has to come before the push below, or the weapon would find its own entry.
    node["Equipment"].Check(!assets->Evolutions->GetEvolutionData(evolutions.SubTypeID), "each weapon only once");
    // Taken before the move, which leaves the list in evolutions without its contents.
    assets->FirstEvolutions.push_back(evolutions.Weapons.front());
    assets->Evolutions->Evolutions.push_back(std::move(evolutions));
}

// Looks from the catalogue's side: each equipment of the weapon type needs an entry in the
// library. It can run only after the last weapon is read, or later ones would count as missing.
void CheckCatalogueIsCovered(const AssetNode& weapons)
{
    for (const EquipmentDataSo* equipment : Assets::All<EquipmentDataSo>()) {
        if (equipment->Type == EquipmentType::Weapon) {
            weapons.Check(assets->Evolutions->GetEvolutionData(equipment->SubtypeID) != nullptr,
                          Format("an entry for the weapon \"{}\"", equipment->Describe()));
        }
    }
}

} // namespace

const WeaponAssets& Weapons() { return *assets; }

// "Bow" becomes "BackBow". ReadHeldModel relies on this form when it looks for the partner model.
std::string BackModelName(std::string_view heldModel) { return Format("Back{}", heldModel); }

void LoadWeapons(AssetLoader& loader)
{
    assets->Evolutions = NewAsset<WeaponEvolutionLibrary>("WeaponEvolutions");
    assets->Evolutions->CurrentWeaponSubtypeId = NewAsset<Torvelin::IntRef>("CurrentWeaponSubtypeId");

    loader.ReadFile("data/battle/weapons.json", [](const AssetNode& root) {
        // One mark is made for the whole file, and the templates of all shots take a copy.
        const Prefab landingMark = LandingMarkTemplate();
        for (const AssetNode& weapon : root["Weapons"].Items()) {
            ReadWeapon(weapon, landingMark);
        }
        CheckCatalogueIsCovered(root["Weapons"]);

        // Comes after the loop, which fills FirstEvolutions.
        assets->Fallback = root["Fallback"].Reference<WeaponDataSoBase>();
        // The list holds addresses of real weapons, so a null fallback is counted 0 times. The
        // block is then skipped and the pointer is not dereferenced.
        if (root["Fallback"].Check(std::ranges::count(assets->FirstEvolutions, assets->Fallback) == 1,
                                   "the first evolution of a weapon")) {
            // The HUD asks for the weapon's icon a moment before the player has one.
            assets->Evolutions->CurrentWeaponSubtypeId->SetValue(assets->Fallback->SubtypeID());
        }
    });
}

} // namespace Content
