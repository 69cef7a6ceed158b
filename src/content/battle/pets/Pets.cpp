/*
 * Reads the four pets and makes a template for each, named after the item that stands for it.
 * ReadPet handles what they share, and a reader passed to it turns the entry into a SkillBuilder,
 * which adds the one skill that sets the pet apart. Reading and building are separate: assets and
 * numbers are checked while the file is read, and the lambdas run later, when a pet is made.
 * AddPetBody has to come before the skill, since the skill is wired to the body's parts. At the
 * end ReadPets checks that the pets and the Pet items match.
 */
#include "content/battle/pets/Pets.h"

#include "content/audio/Sounds.h"
#include "content/battle/BattleShared.h"
#include "content/battle/resources/PropParts.h"
#include "content/battle/weapons/CombatTexts.h"
#include "content/effects/Particles.h"
#include "content/files/ValueReaders.h"
#include "content/progression/Readers.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Wanted.h"
#include "engine/core/Static.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Model.h"
#include "game/battle/pets/PetFollowCharacter.h"
#include "game/battle/pets/PetShootingSkills.h"
#include "game/battle/pets/PetSpawner.h"
#include "game/battle/pets/PetSupportSkills.h"
#include "game/battle/projectiles/ProjectileDataSo.h"
#include "game/battle/projectiles/ProjectileMoveBehaviour.h"
#include "game/battle/projectiles/ProjectileObjectBase.h"
#include "game/battle/projectiles/RayHitProjectiles.h"
#include "game/progression/equipment/EquipmentDataSo.h"
#include "game/progression/stats/StatModifier.h"
#include "torvelin/decoration/ScaleEffects.h"

#include <algorithm>

namespace Content {

using namespace Engine;
using namespace Game;

namespace {

const Wanted<AnimatorController> HOVER{"PetHover", "animations/controllers/pet_hover.json", "the pets"};

// Half extents, so the box that hits is 0.6 wide, 2 high and 0.6 deep.
constexpr Vector3 SHOT_ZONE{0.3f, 1.0f, 0.3f};

/// What all pets share.
struct PetManner {
    float FollowSpeed = 0.0f;
    float HoverDistance = 0.0f;
    float YDistance = 0.0f;
    // ReadManner keeps this no greater than MaxDistance.
    float MinDistance = 0.0f;
    float MaxDistance = 0.0f;
    std::string DeathEffect;
};

/// The parts of a pet that its skill is wired to.
struct PetBody {
    // References to parts of one living pet: the body is passed to the skill's builder and then
    // dropped, and should not be stored.
    SceneObject& Root;
    SceneObject& Model;
    PetFollowCharacter& Follow;
};

using SkillBuilder = std::function<PetSkillCore&(const PetBody&)>;

Static<std::vector<Prefab>> pets;

PetManner ReadManner(const AssetNode& node)
{
    // Read first because it is the lower bound of MaxDistance: with a MinDistance of 2, a
    // MaxDistance of 1.5 is refused.
    const float nearest = ReadFloat(node["MinDistance"], REACH);
    return {.FollowSpeed = ReadFloat(node["FollowSpeed"], SPEED),
            .HoverDistance = ReadFloat(node["HoverDistance"], REACH),
            .YDistance = ReadFloat(node["YDistance"], SOME_REACH),
            .MinDistance = nearest,
            .MaxDistance = ReadFloat(node["MaxDistance"], {nearest, REACH.Most}),
            .DeathEffect = ReadEffectName(node["DeathEffect"])};
}

// Defines one shot for the entry and gives it a prefab. `Hit` is the component that deals the
// damage, and `arm` sets the field that only this kind of hit has, so the rest of the projectile
// is the same for the attacking and the gathering pet.
template <class Hit>
ProjectileDataSo* ReadShot(const AssetNode& node, LayerMask targets, std::function<void(Hit&)> arm)
{
    const Model* model = node["Model"].Reference<Model>();
    // The definition takes its name from the model's text, and the prefab below takes the
    // definition's.
    auto& data = node.Define<ProjectileDataSo>(node["Model"].Text());
    data.Speed = ReadFloat(node["Speed"], SPEED);
    data.LifeTime = ReadFloat(node["LifeTime"], SHOT_LIFETIME);
    data.CollisionMask = targets;
    const std::string trail = ReadEffectName(node["Trail"]);
    const std::string hitEffect = ReadEffectName(node["HitEffect"]);
    // `data` is captured by reference because the projectiles must point at the same definition
    // that the skill holds, not at a copy. The other values are copied, as they end with this
    // function.
    data.Prefab = Prefab(data.AssetName, [=, &data](SceneObject& root) {
        root.Layer = Layer::PROJECTILE;
        root.Add<BulletObject>();
        root.Add<DirectionalMoveProjectile>().Data = &data;
        Hit& hit = root.Add<Hit>();
        hit.Data = &data;
        hit.HalfExtents = SHOT_ZONE;
        hit.HitParticle = PooledParticles(hitEffect);
        GiveDamageNumbers(hit);
        // Runs after the shared fields are set, so it could also override them.
        arm(hit);
        AddLightModel(root, *model);
        AddParticles(root, trail).PlaysOnEnable = true;
    });
    return &data;
}

SkillBuilder ReadAttack(const AssetNode& node)
{
    // A multiplier, unlike the fixed damage of the gathering pet's shot: 0.5 stands for half of
    // whatever it is applied to.
    const auto arm = [share = node["DamageMultiplier"].PositiveFloat()](RaycastHitProjectile& hit) {
        hit.DamageMultiplier = share;
    };
    // Only the check matters here, so the result is dropped: a model without \"FirePoint\" is
    // reported while the file is read, not when RequireChild looks for it on a pet. ReadPet takes
    // the model itself.
    ReadModelWith(node["Model"], {"FirePoint"});
    return [shot = ReadShot<RaycastHitProjectile>(node["Shot"], Mask::SHOT_TARGETS, arm)](
               const PetBody& body) -> PetSkillCore& {
        auto& skill = body.Root.Add<PetAttackSkill>();
        skill.ProjectileData = shot;
        skill.FirePoints.emplace_back(body.Model.RequireChild("FirePoint").GetTransform());
        skill.FollowCharacter = body.Follow;
        return skill;
    };
}

SkillBuilder ReadLoot(const AssetNode& node)
{
    const auto arm = [damage = node["Damage"].PositiveFloat()](LooterHitProjectile& hit) { hit.Damage = damage; };
    ReadModelWith(node["Model"], {"FirePoint"});
    // The shot and the skill's search use the same mask, so the pet does not pick a target that
    // its shot would pass through.
    ProjectileDataSo* shot = ReadShot<LooterHitProjectile>(node["Shot"], Mask::GATHERABLES, arm);
    return [shot, radius = ReadFloat(node["Radius"], SOME_REACH)](const PetBody& body) -> PetSkillCore& {
        auto& skill = body.Root.Add<PetLootSkill>();
        skill.ProjectileData = shot;
        skill.FirePoint = body.Model.RequireChild("FirePoint").GetTransform();
        skill.FollowCharacter = body.Follow;
        skill.DetectionLayerMask = Mask::GATHERABLES;
        skill.Radius = radius;
        return skill;
    };
}

SkillBuilder ReadHeal(const AssetNode& node)
{
    // A share from 0 to 1, so a quarter is written as 0.25 and not as 25.
    return [share = node["HealAmount"].FloatIn(0.0f, 1.0f),
            effect = ReadEffectName(node["Effect"])](const PetBody& body) -> PetSkillCore& {
        auto& skill = body.Root.Add<PetHealSkill>();
        skill.HealAmount = share;
        skill.HealParticle = AddParticles(body.Root, effect);
        skill.ModelRoot = body.Model.GetTransform();
        return skill;
    };
}

SkillBuilder ReadBoost(const AssetNode& node)
{
    const std::shared_ptr<StatModifier> modifier = ReadStatModifier(node["Modifier"]);
    // The skill gives its modifier again and again. With a cooldown of 10 seconds, one without an
    // end would be there six times after a minute.
    node["Modifier"].Check(modifier->Timed, "a modifier with \"Seconds\", or it would pile up for ever");
    return [modifier, effect = ReadEffectName(node["Effect"])](const PetBody& body) -> PetSkillCore& {
        auto& skill = body.Root.Add<PetActorModifierSkill>();
        // Pets made from this template share one modifier object, so a change to it would reach
        // them all.
        skill.Modifier = modifier;
        skill.SpeedParticle = AddParticles(body.Root, effect);
        return skill;
    };
}

PetBody AddPetBody(SceneObject& root, const Model& model, const PetManner& manner)
{
    auto& follow = root.Add<PetFollowCharacter>();
    follow.FollowSpeed = manner.FollowSpeed;
    follow.HoverDistance = manner.HoverDistance;
    follow.YDistance = manner.YDistance;
    follow.MinDistance = manner.MinDistance;
    follow.MaxDistance = manner.MaxDistance;
    root.Add<PetDeathController>().DeathEffect = PooledParticles(manner.DeathEffect);

    SceneObject& looks = root.AddChild("Looks");
    // Growing from zero is done on this parent and the hover animation on the figure below it, so
    // that the two do not write to the same transform.
    looks.Add<Torvelin::ScaleFromZero>();
    SceneObject& figure = model.Instantiate(looks);
    figure.Add<Animator>().SetController(&HOVER.Get());
    return {root, figure, follow};
}

/// Returns the pet's definition.
EquipmentDataSo* ReadPet(const AssetNode& node, const PetManner& manner, SkillBuilder (*readSkill)(const AssetNode&))
{
    auto* definition = node["Item"].Reference<EquipmentDataSo>();
    // The type is looked at only if there is a definition; a null one passes this check.
    node["Item"].Check(!definition || definition->Type == EquipmentType::Pet, "an item of the type Pet");
    const Model* model = node["Model"].Reference<Model>();
    const float cooldown = node["Cooldown"].PositiveFloat();
    const auto sound = node["Sound"].Enum<Torvelin::SoundEffects>();
    // `readSkill` runs here, while the file is read, and only the builder it returns is kept. The
    // item's text becomes the template's name.
    pets->emplace_back(node["Item"].Text(), [=, addSkill = readSkill(node)](SceneObject& root) {
        // The skill's builder fills in what is its own; the three fields below are the same for
        // any skill, so a new kind of pet needs no code for them.
        PetSkillCore& skill = addSkill(AddPetBody(root, *model, manner));
        skill.PetData = definition;
        skill.Cooldown = cooldown;
        skill.ExecuteSfxPlayer = AddWorldSfx(root, sound);
    });
    return definition;
}

void ReadPets(const AssetNode& root)
{
    const PetManner manner = ReadManner(root["Manner"]);
    // A braced list is evaluated from left to right, so the templates are stored in the order
    // Attack, Loot, Heal, Boost.
    const EquipmentDataSo* const served[] = {
        ReadPet(root["Attack"], manner, ReadAttack), ReadPet(root["Loot"], manner, ReadLoot),
        ReadPet(root["Heal"], manner, ReadHeal), ReadPet(root["Boost"], manner, ReadBoost)};
    for (const EquipmentDataSo* item : Assets::All<EquipmentDataSo>()) {
        if (item->Type == EquipmentType::Pet) {
            // A count of 0 means an item that would give the player no pet, and 2 means that two
            // entries name the same item. Either is reported while loading, so a new Pet item
            // needs its entry here.
            root.Check(std::ranges::count(served, item) == 1, Format("one pet for the item \"{}\"", item->Describe()));
        }
    }
}

} // namespace

// Holds the four pets once the file has been read.
const std::vector<Prefab>& PetTemplates() { return *pets; }

void LoadPets(AssetLoader& loader) { loader.ReadFile("data/battle/pets.json", ReadPets); }

} // namespace Content
