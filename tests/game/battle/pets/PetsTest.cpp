/*
 * Spawns pets through their owner's equipment and checks what each kind of skill does as its
 * cooldowns pass. PetTemplate builds the common body, a test's callback adds the details of the
 * skill, and PetSpawner picks the pet that matches the equipped item or the bot's loadout. The
 * timings rest on a cooldown of one second with the first action at two, so the waits are placed
 * just before and just after those moments.
 */
#include "engine/effects/ParticleEffect.h"
#include "engine/effects/ParticleSystem.h"
#include "game/battle/dodging/DodgeController.h"
#include "game/battle/gathering/ResourceObject.h"
#include "game/battle/pets/PetFollowCharacter.h"
#include "game/battle/pets/PetShootingSkills.h"
#include "game/battle/pets/PetSpawner.h"
#include "game/battle/pets/PetSupportSkills.h"
#include "game/battle/projectiles/ProjectileMoveBehaviour.h"
#include "game/battle/projectiles/RayHitProjectiles.h"
#include "game/bots/loadout/BotEquipmentHolder.h"
#include "game/progression/equipment/EquipmentInstance.h"
#include "game/progression/stats/StatControllerCore.h"
#include "game/support/LootTest.h"

namespace Game {

using namespace Engine;

namespace {

// The definition of the pet under test. The one after it serves as the wrong choice, or as the
// bot's own pet.
constexpr int PET_SUBTYPE = 13;

class PetsTest : public Testing::LootTest {
protected:
    template <class Skill>
    static Prefab PetTemplate(int subtype, std::function<void(Skill&)> configure)
    {
        // The lambda copies its captures because the prefab is instantiated after this function
        // has returned.
        return {"Pet", [=](SceneObject& root) {
                    auto& follow = root.Add<PetFollowCharacter>();
                    follow.YDistance = 1.5f;
                    // Without hovering, and with equal distance limits, the pet's resting place is
                    // fixed at 1.5 up and 0.5 away.
                    follow.HoverDistance = 0;
                    follow.MinDistance = follow.MaxDistance = 0.5f;
                    root.Add<PetDeathController>().DeathEffect = Prefab("Poof", [](SceneObject&) {});
                    auto& skill = root.Add<Skill>();
                    skill.PetData = &Definition(subtype);
                    // Runs last, so the callback can look up the follow component added above.
                    configure(skill);
                }};
    }

    static ParticleSystem& AddParticles(Component& skill)
    {
        auto& effect = Assets::Add<ParticleEffect>("Effect");
        effect.Loops = true;
        effect.Layers.emplace_back().Rate = 10;
        auto& particles = skill.GetObject().AddChild("Particles").Add<ParticleSystem>();
        particles.Effect = &effect;
        // The particles stay silent until the skill plays them, which lets a test read IsPlaying
        // as a sign of the effect.
        particles.PlaysOnEnable = false;
        return particles;
    }

    static Prefab Healer(int subtype = PET_SUBTYPE)
    {
        return PetTemplate<PetHealSkill>(subtype, [](PetHealSkill& skill) {
            skill.HealParticle = AddParticles(skill);
            skill.ModelRoot = skill.GetObject().AddChild("Model").GetTransform();
        });
    }

    ActorHealth& AddOwner(const Prefab& pet)
    {
        // The item is equipped before the player and its spawner exist.
        Give(PET_SUBTYPE)->Equip();
        return AddPlayer({}, [pet](ActorHealth& health) {
            // The wrong pet stands first, so a spawner that simply took the first entry would be
            // caught.
            health.GetObject().Add<PetSpawner>().Pets = {Healer(PET_SUBTYPE + 1), pet};
        });
    }
};

// The pet acts at 2, 3 and 4 seconds. At 2 it heals 80 to 100, as health stops at the maximum. At
// 3 the owner is unhurt and the action is lost: the damage at 3.2 must wait until 4, when 40
// becomes 65.
TEST_F(PetsTest, AHealerActsAfterTwoCooldownsAndThenAfterEachEvenIfOneWasWasted)
{
    ActorHealth& owner = AddOwner(Healer());
    RunFor(1.9f);
    owner.TakeDamage(20, nullptr);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(owner.CurrentHealth(), 100);
    RunFor(1.1f);
    owner.TakeDamage(60, nullptr);
    RunFor(0.7f);
    EXPECT_FLOAT_EQ(owner.CurrentHealth(), 40);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(owner.CurrentHealth(), 65);
}

TEST_F(PetsTest, APetFollowsItsOwnerAndVanishesWithItsDeath)
{
    ActorHealth& owner = AddOwner(Healer());
    Settle();
    // A Ref, because the test goes on to ask whether the pet still exists after its object is
    // destroyed.
    const Ref<PetSkillCore> pet = SceneObject::FindAny<PetSkillCore>();
    EXPECT_EQ(pet->PetData, &Definition(PET_SUBTYPE));
    owner.GetTransform().SetPosition({10, 0, 0});
    RunFor(4);
    EXPECT_NEAR(Distance(pet->GetTransform().Position(), {10, 1.5f, 0}), 0.5f, 0.1f);

    Kill(owner);
    // The skill stops at once with the owner's death, while the object itself may last a moment
    // longer.
    EXPECT_FALSE(pet->IsEnabled());
    EXPECT_EQ(CountActive("Poof"), 1);
    RunFor(0.15f);
    EXPECT_FALSE(pet);
}

TEST_F(PetsTest, ABotsPetComesFromItsLoadoutAndNotThePlayers)
{
    Give(PET_SUBTYPE)->Equip();
    auto& holder = Make<BotEquipmentHolder>();
    // The holder stays disabled, so the list and the change event come from the test alone.
    holder.SetEnabled(false);
    holder.Equipments = {Item(1)};
    AddBot({}, [&](ActorHealth& health) {
        auto& spawner = health.GetObject().Add<PetSpawner>();
        spawner.Pets = {Healer(), Healer(PET_SUBTYPE + 1)};
        spawner.OverrideInventory = true;
        spawner.BotEquipmentHolder = holder;
    });
    // This loadout has no pet in it. One that appeared now would have come from the player's
    // equipped item.
    holder.OnEquipmentsChanged.Invoke();
    Settle();
    EXPECT_EQ(CountActive("Pet"), 0);
    holder.Equipments.push_back(Item(PET_SUBTYPE + 1));
    holder.OnEquipmentsChanged.Invoke();
    EXPECT_EQ(SceneObject::FindAny<PetSkillCore>()->PetData, &Definition(PET_SUBTYPE + 1));
}

TEST_F(PetsTest, AnAttackerFiresFromEachPointInTurnWarnsAndHitsInItsOwnersName)
{
    ActorHealth& owner = AddOwner(PetTemplate<PetAttackSkill>(PET_SUBTYPE, [this](PetAttackSkill& skill) {
        skill.ProjectileData = Bullet;
        skill.FollowCharacter = skill.GetComponent<PetFollowCharacter>();
        // The pet floats at 1.5, so these points fire from 2.5 and 3.5. The third shot returns to
        // the first point.
        for (const float height : {1.0f, 2.0f}) {
            skill.FirePoints.emplace_back(skill.GetObject().AddChild("Point", {0, height, 0}).GetTransform());
        }
    }));
    const ActorHealth& enemy = AddBot({0, 0, 4});
    RunFor(1.5f);
    for (const float height : {2.5f, 3.5f, 2.5f}) {
        // The limit on frames makes a pet that doesn't fire fail the assertion below instead of
        // hanging the test.
        for (int frame = 0; frame < 70 && Projectiles().empty(); ++frame) {
            Step();
        }
        ASSERT_EQ(Projectiles().size(), 1U);
        EXPECT_NEAR(Projectiles()[0]->GetTransform().Position().Y, height, 0.2f);
        // Read while the shot is still in the air, since the warning has to come before the hit.
        EXPECT_FALSE(enemy.DodgeController->Zones().empty());
        RunFor(0.7f);
    }
    // Three hits of 10.
    EXPECT_FLOAT_EQ(enemy.CurrentHealth(), 70);
    EXPECT_EQ(enemy.KillerHealthCore().Get(), &owner);
}

TEST_F(PetsTest, ALooterShootsTheClosestResource)
{
    ProjectileDataSo& shot = AddProjectile<DirectionalMoveProjectile, LooterHitProjectile>();
    // The shot's mask and the skill's detection mask name the same layer, so what the pet finds is
    // also what its shot can hit.
    shot.CollisionMask = LayerMask::Of(RESOURCE);
    AddOwner(PetTemplate<PetLootSkill>(PET_SUBTYPE, [&](PetLootSkill& skill) {
        skill.ProjectileData = &shot;
        skill.FirePoint = skill.GetTransform();
        skill.FollowCharacter = skill.GetComponent<PetFollowCharacter>();
        skill.DetectionLayerMask = LayerMask::Of(RESOURCE);
    }));
    AddResource({5, 0, 0});
    const ResourceObject& closest = AddGatherable({-3, 0, 0});
    RunFor(3.8f);
    EXPECT_TRUE(closest.IsGathered());
    // The resource 5 away was left alone.
    EXPECT_FLOAT_EQ(ResourceDamage, 0);
}

TEST_F(PetsTest, ABoosterGivesItsModifierAndShowsItForAsLongAsItLasts)
{
    const ActorHealth& owner =
        AddOwner(PetTemplate<PetActorModifierSkill>(PET_SUBTYPE, [](PetActorModifierSkill& skill) {
            skill.Modifier = std::make_shared<StatModifier>(1.0f, StatModifierType::Additive, StatType::MovementSpeed);
            skill.Modifier->Timed = true;
            skill.Modifier->Duration = 0.4f;
            skill.SpeedParticle = AddParticles(skill);
        }));
    // The boost lasts from 2 to 2.4 seconds and starts again at 3. The readings fall at 1.9, 2.2,
    // 2.95 and 3.2, where the base speed of 4 is plain, boosted, plain and boosted.
    for (const auto& [wait, isBoosted] : {std::pair{1.9f, false}, {0.3f, true}, {0.75f, false}, {0.25f, true}}) {
        RunFor(wait);
        EXPECT_FLOAT_EQ(owner.StatsController->CurrentStats->MovementSpeed->Value(), isBoosted ? 5 : 4);
        EXPECT_EQ(SceneObject::FindAny<PetActorModifierSkill>()->SpeedParticle->IsPlaying(), isBoosted);
    }
}

} // namespace

} // namespace Game
