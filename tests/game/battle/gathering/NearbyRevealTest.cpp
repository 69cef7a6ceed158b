/*
 * Moves a player into and out of existence around a NearbyReveal and checks that its label
 * follows. Distance is polled, so each change is given one and a half check intervals, enough for
 * a check to fall within them.
 */
#include "game/battle/gathering/NearbyReveal.h"

#include "engine/assets/Asset.h"
#include "support/EngineTest.h"
#include "torvelin/values/ReferenceValues.h"

namespace Game {

using namespace Engine;

namespace {

using NearbyRevealTest = Testing::EngineTest;

TEST_F(NearbyRevealTest, TheHolderShowsOnlyWhileThePlayerIsNear)
{
    Transform& player = SceneObject::Create("Player").GetTransform();
    player.SetPosition({NearbyReveal::REVEAL_DISTANCE + 1, 0, 0});
    auto& reveal = Make<NearbyReveal>([&](NearbyReveal& each) {
        each.Holder = each.GetObject().AddChild("Label");
        each.Player = &Assets::Add<Torvelin::TransformRef>("Player", player);
    });
    Step();
    EXPECT_FALSE(reveal.Holder->IsActiveSelf());

    player.SetPosition({0, 0, NearbyReveal::REVEAL_DISTANCE - 1});
    RunFor(NearbyReveal::CHECK_INTERVAL * 1.5f);
    EXPECT_TRUE(reveal.Holder->IsActiveSelf());

    // A destroyed player counts as far away, though the shared reference to its transform remains.
    player.GetObject().Destroy();
    RunFor(NearbyReveal::CHECK_INTERVAL * 1.5f);
    EXPECT_FALSE(reveal.Holder->IsActiveSelf());
}

} // namespace

} // namespace Game
