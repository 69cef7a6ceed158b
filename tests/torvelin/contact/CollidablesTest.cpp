/*
 * Drives the two collidables through OnCollide directly, with no physics involved. The collectible
 * animates its model until it is taken and leaves an effect behind, while the obstacle raises an
 * event. Both tests touch their object twice to prove that the second touch has no result.
 */
#include "torvelin/contact/Collidables.h"

#include "support/EngineTest.h"
#include "torvelin/decoration/ParticleDespawner.h"
#include "torvelin/events/GameEvent.h"

using namespace Engine;
using namespace Torvelin;
using Testing::Near;

namespace {

class CollidablesTest : public Testing::EngineTest {
protected:
    // The prefab carries its own quarter turn, so the test can tell that a spawned effect keeps
    // this rotation and does not add the model's to it. It also removes itself half a second after
    // spawning.
    const Prefab Sparkle{"Sparkle", [](SceneObject& object) {
                             object.GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
                             auto& despawner = object.Add<ParticleDespawner>();
                             despawner.DespawnOn = ParticleDespawner::StopType::TimeAfterSpawn;
                             despawner.Time = 0.5f;
                         }};
};

TEST_F(CollidablesTest, ACollectibleHoversAndSpinsUntilOneTouchTakesItWithAnEffect)
{
    auto& coin = Make<BasicCollectible>();
    coin.CollectFx = Sparkle;
    coin.Model = coin.GetObject().AddChild("Model", {0, 1, 0}).GetTransform();
    coin.HoverEffect = true;
    coin.HoverDistance = 0.5f;
    coin.HoverDuration = 1.0f;
    coin.Rotation = true;
    coin.RotationSpeed = 90.0f;
    // Sixty steps make one second: the model rises from 1 by the hover distance to 1.5, and 90
    // degrees a second turn it to face right.
    Step(60);
    EXPECT_TRUE(Near(coin.Model->Position(), {0, 1.5f, 0}, 0.01f));
    EXPECT_TRUE(Near(coin.Model->Forward(), Vector3::Right(), 0.05f));

    coin.OnCollide();
    coin.OnCollide();

    EXPECT_FALSE(coin.GetObject().IsActiveSelf());
    const auto effects = SceneObject::FindAll<ParticleDespawner>();
    ASSERT_EQ(effects.size(), 1U);
    EXPECT_TRUE(Near(effects[0]->GetTransform().Position(), {0, 0.25f, 0}));
    EXPECT_TRUE(Near(effects[0]->GetTransform().Forward(), Vector3::Right()));
    // 0.6 seconds outlast the effect's timer of 0.5.
    RunFor(0.6f);
    EXPECT_FALSE(SceneObject::FindAny<ParticleDespawner>());
}

TEST_F(CollidablesTest, AnObstacleHitsOnce)
{
    auto& spike = Make<BasicObstacle>();
    spike.HitEvent = &Assets::Add<GameEvent>("Hit");
    int hits = 0;
    spike.HitEvent->OnRaise.Connect(*this, [&] { ++hits; });

    spike.OnCollide();
    spike.OnCollide();

    EXPECT_EQ(hits, 1);
}

} // namespace
