/*
 * Gives a fighter its sounds, particles and floating texts by connecting them to signals of its
 * health, its animator and its stats. Everything is created once, as the fighter is built, and
 * afterwards runs from those signals alone. The body must already have its Animator and its
 * BattleStats, since both are read here while connecting.
 */
#include "content/battle/fighters/FighterFeedback.h"

#include "content/audio/Sounds.h"
#include "content/battle/BattleShared.h"
#include "content/battle/stats/BattleStats.h"
#include "content/battle/weapons/CombatTexts.h"
#include "content/effects/Particles.h"
#include "content/ui/Theme.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Wanted.h"
#include "engine/core/Static.h"
#include "engine/effects/FloatingNumber.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Model.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/actors/GraveSpawner.h"
#include "game/battle/animation/LocomotionAnimations.h"
#include "game/battle/stats/BattleStatSo.h"
#include "game/battle/stats/BattleStatsController.h"
#include "torvelin/audio/SfxPlayer.h"
#include "torvelin/materials/MaterialFx.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

const Wanted<Model> GRAVE{"models/fighters/Grave.json", "the fallen fighters"};
const Wanted<ParticleEffect> GRAVE_DUST{"effects/combat/GraveDust.json", "the fallen fighters"};
const Wanted<ParticleEffect> FOOT_DUST{"effects/combat/FootDust.json", "the fighters' steps"};
const Wanted<ParticleEffect> KNOCK_OUT{"effects/combat/KnockOut.json", "the fighters' deaths"};
const Wanted<ParticleEffect> DEATH_PUFF{"effects/combat/DeathPuff.json", "the fallen fighters"};
const Wanted<ParticleEffect> EVOLVE{"effects/combat/Evolve.json", "the weapons' evolutions"};

constexpr Vector3 CHEST{0, 1.2f, 0};
constexpr Vector3 OVER_THE_BAR{0, 6.6f, 0};

// A rival is quieter than the player and yelps higher, so that the ear can tell who is hit.
constexpr float RIVAL_VOLUME = 0.55f;
constexpr float RIVAL_HIT_PITCH = 1.35f;
/// Seconds. The lava hurts on every frame.
constexpr float HIT_SOUND_COOLDOWN = 0.16f;

void BuildGrave(SceneObject& root)
{
    GRAVE.Get().AddTo(root);
    // Its face to the camera.
    root.GetTransform().SetLocalRotation(Quaternion::Euler(0, 180, 0));
}

void BuildGraveDust(SceneObject& root) { root.Add<ParticleSystem>().Effect = &GRAVE_DUST.Get(); }

// One pair of templates serves all fighters; each GraveSpawner only refers to them.
struct GraveTemplates {
    Prefab Grave{"Grave", BuildGrave};
    Prefab Dust{"GraveDust", BuildGraveDust};
};
Static<GraveTemplates> graves;

// The player's voice keeps the default volume of SfxPlayer; only a rival's is changed.
SfxPlayer& AddVoice(const FighterBody& body, SoundEffects effect)
{
    SfxPlayer& voice = AddWorldSfx(body.Root, effect);
    if (body.Side == FighterSide::Rival) {
        voice.Volume = RIVAL_VOLUME;
    }
    return voice;
}

// The sound and the dust take different ways: the locomotion gets the sound's player, while the
// dust is played by the animation events of either foot. Both feet share one particle system on
// the root.
void AddSteps(const FighterBody& body)
{
    body.Locomotion.FootStepPlayer = AddVoice(body, SoundEffects::Footstep);
    ParticleSystem& dust = AddParticles(body.Root, FOOT_DUST);
    for (const char* foot : {"FootL", "FootR"}) {
        body.Model.GetComponent<Animator>()->Event(foot).Connect(dust, &ParticleSystem::Play);
    }
}

void AddHits(const FighterBody& body)
{
    body.Health.FxController = body.Model.Add<MaterialFx>();
    body.Health.DodgeTextPrefab = CombatTexts().Dodge;

    SfxPlayer& yelp = AddVoice(body, SoundEffects::PlayerTakeHit);
    // Lava calls for this sound on every frame. With 0.16 seconds between two yelps, at most about
    // six are heard in a second.
    yelp.Cooldown = HIT_SOUND_COOLDOWN;
    if (body.Side == FighterSide::Rival) {
        yelp.Pitch = RIVAL_HIT_PITCH;
    }
    body.Health.OnTakeDamageEvent.Connect(yelp, &SfxPlayer::Play);
}

void AddDeath(const FighterBody& body)
{
    // Uses AddWorldSfx and not AddVoice, so a rival's death is as loud as the player's.
    body.Health.OnDeathEvent.Connect(AddWorldSfx(body.Root, SoundEffects::Death), &SfxPlayer::Play);
    body.Health.OnDeathEvent.Connect(AddParticles(body.Root, KNOCK_OUT, CHEST), &ParticleSystem::Play);

    auto& grave = body.Model.Add<GraveSpawner>();
    grave.GravePrefab = graves->Grave;
    grave.SpawnParticle = graves->Dust;
    grave.DeathParticle = PooledParticles(DEATH_PUFF);
    // RequireChild can count on this node, since "Hips" is among those demanded of both fighter
    // models.
    grave.HipsTransform = body.Model.RequireChild("Hips").GetTransform();
    grave.IgnoreLayer = Mask::NOT_GROUND;
    body.Locomotion.GraveSpawner = grave;
}

// Connects to the signal of one stat's holder, so the three calls below stay independent: a level
// in health sets off nothing that belongs to damage. They share one effect and differ by tint and
// sound, and the text is for the player alone.
void AddLevelUp(const FighterBody& body, const BattleStatSo* stat, SoundEffects sound, Color color)
{
    Signal<>& onLevelUp = body.Health.BattleStats->GetStatHolder(stat)->OnLevelUpEvent;
    ParticleSystem& burst = AddParticles(body.Root, EVOLVE);
    burst.Tint = color;
    onLevelUp.Connect(burst, &ParticleSystem::Play);
    onLevelUp.Connect(AddVoice(body, sound), &SfxPlayer::Play);
    if (body.Side == FighterSide::Player) {
        // Captures the root object itself and not `body`, which is a local of AddFighterBody and
        // long gone when a level is gained. The stat's pointer and the color are copied for the
        // same reason.
        onLevelUp.Connect(body.Root, [&root = body.Root, stat, color] {
            // The position is read when the signal fires, so the text appears above where the
            // player is then, not where it was built.
            FloatingNumber::Spawn(CombatTexts().Evolve, root.GetTransform().Position() + OVER_THE_BAR, stat->Name)
                .SetColor(color);
        });
    }
}

} // namespace

void AddFighterFeedback(const FighterBody& body)
{
    AddSteps(body);
    AddHits(body);
    AddDeath(body);
    AddLevelUp(body, BattleStats().Damage, SoundEffects::EvolveWeapon, Theme().Orange.Light);
    AddLevelUp(body, BattleStats().Health, SoundEffects::EvolveHp, Theme().Green.Light);
    AddLevelUp(body, BattleStats().GatherSpeed, SoundEffects::EvolvePickaxe, Theme().Blue.Light);
}

} // namespace Content
