/*
 * Tests both ways in which a despawner returns a pooled effect: when the particle system reports
 * its stop, or when a timer runs out. As the pool hands the same object out again, each test uses
 * it twice to show that nothing is left over from the first use.
 */
#include "torvelin/decoration/ParticleDespawner.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Torvelin;

namespace {

class ParticleDespawnerTest : public Testing::EngineTest {
protected:
    /// A puff whose particles live for a second; the timer, where it counts, runs half as long.
    static Prefab Puff(ParticleDespawner::StopType despawnOn)
    {
        auto& effect = Assets::Add<ParticleEffect>("Puff");
        ParticleLayer& layer = effect.Layers.emplace_back();
        layer.Burst = 3;
        layer.Life = {1.0f, 1.0f};
        return {"Puff", [&effect, despawnOn](SceneObject& object) {
                    auto& particles = object.Add<ParticleSystem>();
                    particles.Effect = &effect;
                    // The stop has to be reported by callback, as the despawner relies on it in
                    // ParticleStop mode.
                    particles.StopAction = ParticleStopAction::Callback;
                    auto& despawner = object.Add<ParticleDespawner>();
                    despawner.DespawnOn = despawnOn;
                    despawner.Time = 0.5f;
                }};
    }
};

TEST_F(ParticleDespawnerTest, EveryUseEndsWithTheLastParticle)
{
    const Prefab puff = Puff(ParticleDespawner::StopType::ParticleStop);
    for (int use = 0; use < 2; ++use) {
        const SceneObject& object = Pool::Spawn(puff, Vector3());
        // The particles live for 1 second, so the object is still out at 0.9 and back at 1.1. The
        // timer of 0.5 must not count in this mode.
        RunFor(0.9f);
        EXPECT_TRUE(Pool::IsSpawned(object));
        RunFor(0.2f);
        EXPECT_FALSE(Pool::IsSpawned(object));
    }
}

TEST_F(ParticleDespawnerTest, TheTimerOfAUseThatEndedEarlyDoesNotCutTheNextShort)
{
    const Prefab puff = Puff(ParticleDespawner::StopType::TimeAfterSpawn);
    SceneObject& object = Pool::Spawn(puff, Vector3());
    RunFor(0.3f);
    Pool::Despawn(object);
    // The test proves something only if the pool returns the very same object. The old timer had
    // 0.2 seconds left and would end this use before the check at 0.4.
    ASSERT_EQ(&Pool::Spawn(puff, Vector3()), &object);

    RunFor(0.4f);
    EXPECT_TRUE(Pool::IsSpawned(object));
    RunFor(0.2f);
    EXPECT_FALSE(Pool::IsSpawned(object));
}

} // namespace
