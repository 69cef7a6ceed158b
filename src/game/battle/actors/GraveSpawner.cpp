/*
 * Runs a fighter's burial in three stages: TrySpawnTomb arms it after a delay, Update waits for
 * the death clip to near its end, and the SpawnTomb routine swaps body for grave. The routine
 * starts at most once, as _isSpawned is never reset.
 */
#include "game/battle/actors/GraveSpawner.h"

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tween.h"
#include "torvelin/extensions/Vector3Extensions.h"

namespace Game {

using namespace Engine;

namespace {

/// Seconds of real time in which the animator gets into its death state.
constexpr float ARMING_DELAY = 0.15f;
// Share of the animator's current state that must have played.
constexpr float FALLEN_PROGRESS = 0.85f;

constexpr Vector3 GROUND_RAY_OFFSET{0, 2, 0};
constexpr float GROUND_RAY_LENGTH = 10.0f;
constexpr float BURIED_HEIGHT = -2.0f;

// Seconds.
constexpr float SINK_DELAY = 0.2f;
constexpr float SINK_DURATION = 2.0f;
constexpr float DUST_LINGER_TIME = 1.0f;

} // namespace

void GraveSpawner::Created() { _animator = GetComponent<Animator>(); }

void GraveSpawner::TrySpawnTomb()
{
    Tweens::DelayedCall(*this, ARMING_DELAY, [this] { _canSpawnTomb = true; });
}

void GraveSpawner::Update()
{
    // The progress read is that of whichever state is current, so without the arming delay a
    // nearly finished earlier clip could pass for the fall.
    if (!_canSpawnTomb || _isSpawned || _animator->StateProgress(0) < FALLEN_PROGRESS) {
        return;
    }
    _canSpawnTomb = false;
    _isSpawned = true;
    StartRoutine(SpawnTomb());
}

Vector3 GraveSpawner::FindSpot() const
{
    // The ray starts 2 above the hips and is 10 long, so it finds ground down to 8 below them.
    // With no hit, the hips' own position serves.
    const Vector3 hips = HipsTransform->Position();
    // Other fighters' sensors are triggers, and no ground.
    const auto ground = Physics::Raycast({hips + GROUND_RAY_OFFSET, Vector3::Down()}, GROUND_RAY_LENGTH, ~IgnoreLayer,
                                         Triggers::Ignore);
    return ground ? ground->Point : hips;
}

Routine GraveSpawner::SpawnTomb()
{
    // Found once, before the body sinks, so the effects and the grave share one place.
    const Vector3 spot = FindSpot();
    Pool::Spawn(DeathParticle, spot);
    co_await Seconds(SINK_DELAY);

    Tweens::MoveY(GetTransform(), BURIED_HEIGHT, SINK_DURATION).SetEase(Ease::InOutSine);
    Transform& grave = GravePrefab.Instantiate().GetTransform();
    grave.SetPosition(Torvelin::Vector3Extensions::WithY(spot, BURIED_HEIGHT));
    Tweens::Move(grave, spot, SINK_DURATION).SetEase(Ease::InOutSine);
    const Ref<SceneObject> dust = Pool::Spawn(SpawnParticle, spot);
    // Both tweens last this long, so body and grave are in place when the routine goes on.
    co_await Seconds(SINK_DURATION);

    dust->GetComponentInChildren<ParticleSystem>(Inactive::Include)->Stop();
    // The delay leaves dust already in the air time to settle after the emission stops.
    Pool::Despawn(*dust, DUST_LINGER_TIME);
    // Comes last, because the model and this component go with the parent.
    Require(GetObject().Parent(), "the fighter above the model").Destroy();
}

} // namespace Game
