/*
 * Supports the owner with healing or a timed stat modifier, each run by the base's cooldown. Both
 * skills find their owner's component at creation and use it on every attempt.
 */
#include "game/battle/pets/PetSupportSkills.h"

#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/progression/stats/StatControllerCore.h"
#include "game/progression/stats/StatHelper.h"
#include "torvelin/health/HealthCore.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float WIGGLE_DURATION = 0.5f;
constexpr float WIGGLE_SCALE = 0.3f;
constexpr int WIGGLE_VIBRATO = 10;
constexpr float WIGGLE_RANDOMNESS = 90.0f;
constexpr int WIGGLE_DEGREES = 10;

} // namespace

void PetHealSkill::Created() { _actor = GetComponentInParent<Torvelin::HealthCore>(); }

bool PetHealSkill::Execute()
{
    // Answering false keeps the sound silent, and the next try comes a cooldown later.
    if (_actor->HealthPercentage() >= 1.0f) {
        return false;
    }
    // A maximum of 200 and the default share give 50.
    _actor->Heal(_actor->MaxHealth * HealAmount);
    HealParticle->Play();
    Tweens::ShakeScale(*ModelRoot, Vector3::One() * WIGGLE_SCALE, WIGGLE_DURATION, WIGGLE_VIBRATO, WIGGLE_RANDOMNESS,
                       /*fadesOut=*/false);
    // One random angle serves all three axes, so the model tips by the same amount about each.
    const auto degrees = static_cast<float>(Random::Range(-WIGGLE_DEGREES, WIGGLE_DEGREES));
    Tweens::PunchRotation(*ModelRoot, Vector3::One() * degrees, WIGGLE_DURATION, WIGGLE_VIBRATO);
    return true;
}

void PetActorModifierSkill::Created()
{
    // Searched downwards from the parent, so the stats may sit on the owner's object or on one
    // below it.
    _stats = Require(GetObject().Parent(), "pet's owner").GetComponentInChildren<StatControllerCore>();
}

bool PetActorModifierSkill::Execute()
{
    StatHelper::AddModifierToStat(_stats, Modifier);
    SpeedParticle->Play();
    Tweens::DelayedCall(*this, Modifier->Duration, [this] { SpeedParticle->Stop(); });
    return true;
}

} // namespace Game
