/*
 * Plays particle bursts, trails, icon emitters, floating numbers and spins in simulated time, and
 * checks their state at chosen moments. The particle tests build a one-layer effect through Play,
 * advance the clock with RunFor and read the live particles back through ParticlesOf. End signals
 * are counted in Stops, which starts at zero because gtest builds a new fixture for each test.
 */
#include "engine/assets/AssetLoader.h"
#include "engine/effects/FloatingNumber.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Spin.h"
#include "engine/effects/UiParticleEmitter.h"
#include "engine/ui/TextBlock.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>

using namespace Engine;
using Testing::Near;

namespace {

class EffectsTest : public Testing::EngineTest {
protected:
    ParticleSystem& Play(const ParticleLayer& layer, bool loops)
    {
        // The system is given the effect's address, so the effect has to outlive this function;
        // that is why Assets holds it.
        auto& effect = Assets::Add<ParticleEffect>("Effect");
        effect.Loops = loops;
        effect.Layers = {layer};
        return Make<ParticleSystem>([&](ParticleSystem& system) {
            system.Effect = &effect;
            system.StopAction = ParticleStopAction::Callback;
            system.OnStopped.Connect(*this, [this] { ++Stops; });
        });
    }

    static std::vector<Particle> ParticlesOf(const ParticleSystem& system)
    {
        std::vector<Particle> particles;
        system.ForEachParticle(system.Effect->Layers[0], [&](const Particle& one) { particles.push_back(one); });
        return particles;
    }

    int Stops = 0;
};

TEST_F(EffectsTest, ABurstFliesWithinItsBoundsAndReportsItsEndOnce)
{
    auto& system = Play({.Burst = 6, .Life = {1, 1}, .Spread = {0, 0}, .Speed = {10, 10}, .Gravity = 8}, false);
    RunFor(0.5f);
    const std::vector<Particle> particles = ParticlesOf(system);
    ASSERT_EQ(particles.size(), 6U);
    // Straight up at 10 for half a second under gravity 8: 10 * 0.5 - 8 * 0.5 * 0.5 / 2 = 4.
    EXPECT_TRUE(Near(particles[0].Position, {0, 4, 0}));
    EXPECT_TRUE(system.WorldBounds().Contains(particles[0].Position));
    EXPECT_EQ(Stops, 0);
    RunFor(2.0f);
    EXPECT_EQ(Stops, 1);
    EXPECT_TRUE(system.WorldBounds().IsEmpty());
}

TEST_F(EffectsTest, ATrailStaysBehindAndPlaysOutAfterStop)
{
    auto& system = Play({.StaysBehind = true, .Rate = 10, .Life = {1, 1}}, true);
    // The quarter second keeps the counts away from the moment of a birth. At 5.75 seconds the ten
    // alive are five born before the move and five after it.
    RunFor(5.25f);
    system.GetTransform().SetPosition({100, 0, 0});
    RunFor(0.5f);
    system.Stop();
    const std::vector<Particle> particles = ParticlesOf(system);
    ASSERT_EQ(particles.size(), 10U);
    EXPECT_TRUE(Near(particles.front().Position, {0, 0, 0}));
    EXPECT_TRUE(Near(particles.back().Position, {100, 0, 0}));
    // Stop ends the births, so half a second later the five from the old place have aged out; 0.6
    // more outlasts the youngest.
    RunFor(0.5f);
    EXPECT_EQ(ParticlesOf(system).size(), 5U);
    RunFor(0.6f);
    EXPECT_EQ(Stops, 1);
}

TEST_F(EffectsTest, AMalformedEffectIsAnAssetMistake)
{
    std::filesystem::create_directories(DataFolder() + "/.assets/effects");
    std::ofstream(DataFolder() + "/.assets/effects/Bad.json") << R"({"Layers": [{"Burst": 1, "Life": [2, 1]}]})";
    AssetLoader loader(DataFolder() + "/.assets");
    LoadEffectAssets(loader);
    ASSERT_EQ(loader.Mistakes().size(), 1U);
    EXPECT_TRUE(loader.Mistakes()[0].starts_with("effects/Bad.json: Layers[0].Life: expected"));
}

TEST_F(EffectsTest, IconsReachTheirAttractorOneAfterAnother)
{
    auto& emitter = Make<UiParticleEmitter>();
    emitter.BurstCount = 3;
    emitter.AttractorTarget = SceneObject::Create("Counter").GetTransform();
    emitter.AttractorTarget->SetPosition({300, 900, 0});
    std::vector<int> leftAtEachArrival;
    // The count has already dropped when the signal comes, so three icons give 2, 1, 0.
    emitter.OnParticleArrived.Connect(*this, [&] { leftAtEachArrival.push_back(emitter.ParticlesLeft()); });
    emitter.OnFinished.Connect(*this, [this] { ++Stops; });
    RunFor(2.0f);
    EXPECT_EQ(leftAtEachArrival, (std::vector{2, 1, 0}));
    EXPECT_LT(Distance(emitter.ParticlePosition(2), {300, 900}), 0.01f);
    EXPECT_EQ(Stops, 1);
}

TEST_F(EffectsTest, AFloatingNumberRisesAndComesBackInItsTemplatesColour)
{
    const Prefab prefab("Number", [](SceneObject& object) { object.Add<FloatingNumber>().Suffix = "!"; });
    FloatingNumber& number = FloatingNumber::Spawn(prefab, {0, 2, 0}, 41.6f);
    number.SetColor(Color::Black());
    const Ref<TextBlock> label = number.GetComponentInChildren<TextBlock>();
    RunFor(0.5f);
    EXPECT_EQ(label->Text(), "42!");
    EXPECT_GT(label->GetTransform().Position().Y, 3.0f);

    RunFor(0.5f);
    // The first number has run its course, and the same object is handed out again; the black set
    // on it must not carry over.
    EXPECT_EQ(&FloatingNumber::Spawn(prefab, {}, "Dodge"), &number);
    EXPECT_EQ(label->Text(), "Dodge!");
    EXPECT_EQ(label->Color, Color::White());
}

TEST_F(EffectsTest, ASpinTurnsAboutTheWorldsAxisOrItsOwnAtItsRate)
{
    SceneObject& tilted = SceneObject::Create("Tilted");
    tilted.GetTransform().SetRotation(Quaternion::Euler(0, 0, 90));
    // The tilt is about the forward axis, so a quarter turn takes forward to the world's right, or
    // to the parent's right, which now points up.
    for (const auto& [usesWorldAxis, forward] : {std::pair(true, Vector3::Right()), {false, Vector3::Up()}}) {
        auto& spin = tilted.AddChild("Spinner").Add<Spin>();
        spin.UsesWorldAxis = usesWorldAxis;
        RunFor(0.5f);
        spin.DegreesPerSecond = 180.0f;
        // 180 degrees a second gives 45 of the 90 degrees here; the half second at the default
        // rate has to give the other 45.
        RunFor(0.25f);
        EXPECT_TRUE(Near(spin.GetTransform().Forward(), forward, 0.02f)) << usesWorldAxis;
        spin.GetObject().Destroy();
    }
}

} // namespace
